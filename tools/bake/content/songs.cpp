// The song quiz: two tracks and three texts for each tune.

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <set>

#include "bake/content/readers.h"
#include "bake/content/song_arrangement.h"
#include "bake/sound.h"
#include "bake/text.h"

namespace bake {
namespace {

// What fits a choice's button and the result dialog.
constexpr std::size_t longestTitle = 9;
constexpr std::size_t longestAuthor = 11;

constexpr double shortestQuestionSeconds = 12;
constexpr double longestQuestionSeconds = 25;
/// The listening time leaves the last note this long to ring.
constexpr int ringingSeconds = 1;

// A set, because directory_iterator gives files in no fixed order and readSongs takes its level
// numbers from the order here.
std::set<fs::path> tunesIn(const fs::path& folder) {
    std::set<fs::path> tunes;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".abc") tunes.insert(entry.path());
    }
    return tunes;
}

void checkFits(const std::string& text, std::size_t longest, const Origin& origin) {
    if (characters(text).size() > longest) {
        origin.fail(fmt::format("\"{}\" is longer than {} characters", text, longest));
    }
}

void addLevel(Plan& plan, int level, const LeadSheet& sheet) {
    const Origin& origin = sheet.origin;
    checkFits(sheet.title, longestTitle, origin);
    checkFits(sheet.author, longestAuthor, origin);
    const double seconds = sheet.seconds();
    if (seconds < shortestQuestionSeconds || seconds > longestQuestionSeconds) {
        origin.fail(fmt::format("the tune lasts {:.1f} s instead of {} to {} s", seconds,
                                shortestQuestionSeconds, longestQuestionSeconds));
    }

    plan.addText(fmt::format("game602_answer_{}", level), sheet.title, origin);
    plan.addText(fmt::format("game602_author_{}", level), sheet.author, origin);
    // Rounded up to whole seconds before the ringing time is added: a tune of 12.3 s gets 13 + 1 =
    // 14.
    plan.addInteger(fmt::format("game602_asktime_{}", level),
                    static_cast<int>(std::ceil(seconds)) + ringingSeconds, origin);
    plan.addJob(musicJob(fmt::format("game602_{}.mp3", level), arrangeQuestion(sheet), Playback::once));
    plan.addJob(musicJob(fmt::format("game602_{}_a.mp3", level), arrangeAnswer(sheet), Playback::once));
}

}  // namespace

void readSongs(Plan& plan, const fs::path& file) {
    // Numbers and titles are checked across the folder, so the call for its first tune reads them all.
    const std::set<fs::path> tunes = tunesIn(file.parent_path());
    // Calls for the other tunes end here, or the levels would be added again for each of them.
    // Paths are compared as written, so `file` must be spelled as the walk through its parent
    // folder spells it. It must also be an .abc file itself, so that the set is not empty.
    if (file != *tunes.begin()) return;

    std::map<std::string, Origin> titles;
    int level = 0;
    for (const fs::path& tune : tunes) {
        // Levels count from 1 without gaps: after `001-` the next name must start with `002-`, so
        // a missing or doubled number stops at the first tune out of step.
        const std::string prefix = fmt::format("{:03}-", ++level);
        if (!tune.filename().string().starts_with(prefix)) {
            Origin{tune}.fail(fmt::format("the next tune's name must start with \"{}\"", prefix));
        }
        const LeadSheet sheet = LeadSheet::read(Score::load(tune));
        // emplace leaves an existing entry alone, so `first` is the earlier tune with this title
        // and the message can point to both.
        const auto [first, isNew] = titles.emplace(sheet.title, sheet.origin);
        if (!isNew) {
            sheet.origin.fail(
                fmt::format("duplicate title \"{}\", first at {}", sheet.title, first->second.toString()));
        }
        addLevel(plan, level, sheet);
    }
}

}  // namespace bake
