/*
 * Bakes or arranges small tunes in ABC notation and checks the texts and tracks of a sound one,
 * the message for a faulty one, and the chords and lengths of the arranged scores. The tunes are
 * one waltz with at most one piece of text replaced. The first two tests run the whole bake
 * through bakeTunes; the others call the arranger and cut single voices out of its score.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "bake/bake.h"
#include "bake/content/song_arrangement.h"
#include "bake/system.h"
#include "bake/text.h"

namespace bake {
namespace {

using Tunes = std::map<std::string, std::string>;

/// Thirteen seconds: a pickup and four bars, on line 10.
const std::string waltz =
    "X:1\nT:圆舞曲\nC:民歌\nR:dance\nM:3/4\nL:1/4\nQ:1/4=60\nK:F\n%%MIDI program 73\n"
    "C | \"F\"FAc | \"Bb\"d2\"F#m\"c | \"C7\"G>AG | \"F\"F3 |]\n";

// Replaces every match, so `from` must be long enough to hit only the spot that is meant, as "=60"
// does with the tempo.
std::string waltzWith(const std::string& from, const std::string& to) {
    return replaceAll(waltz, from, to);
}

/// The text table that the tunes give, or the message of the fault that stops their bake.
std::string bakeTunes(const Tunes& tunes) {
    const ScratchDir dir;
    fs::create_directories(dir / "assets/songs/tunes");
    for (const auto& [name, abc] : tunes) writeFile(dir / "assets/songs/tunes" / name, abc);
    writeFile(dir / "clip-art.json", R"({"width": 4, "height": 4, "icons": {}, "aliases": {}})");
    writeFile(dir / "font", "glyphs");
    try {
        bakeAssets({dir / "assets", dir / "out", dir / "cache", dir / "clip-art.json", dir / "font"});
    } catch (const SourceError& error) {
        return error.what();
    }
    // Reached only when the bake has passed, since a fault has already returned its message.
    EXPECT_TRUE(fs::exists(dir / "out/game602_1.mp3"));
    EXPECT_TRUE(fs::exists(dir / "out/game602_1_a.mp3"));
    return readFile(dir / "out/strings.plist");
}

/// One voice of an arrangement, as a score of its own.
Score voiceOf(const Score& score, int voice) {
    const std::string& abc = score.abc;
    const std::size_t start = abc.find("V:" + std::to_string(voice));
    // Keeps the header before the first voice. For the last voice the second find gives npos, and
    // substr cuts the huge count down to what is left.
    return {abc.substr(0, abc.find("V:")) + abc.substr(start, abc.find("V:", start + 1) - start),
            score.origin};
}

TEST(Songs, ATuneGivesItsTracksAndTexts) {
    const std::string texts = bakeTunes({{"001-waltz.abc", waltz}});
    for (const char* entry :
         {"game602_answer_1</key>\n\t\t<string>圆舞曲<", "game602_author_1</key>\n\t\t<string>民歌<",
          "game602_asktime_1</key>\n\t\t<integer>14<"}) {
        EXPECT_NE(texts.find(entry), texts.npos) << texts;
    }
}

TEST(Songs, AFaultyTuneStopsTheBake) {
    // The 13 beats last 13 * 60 / 66 = 11.8 s at a tempo of 66, and 26 s when the eighth is the
    // beat. The pickup counts as bar 1, so "FA" falls in bar 2.
    const std::vector<std::pair<Tunes, const char*>> cases{
        {{{"001-a.abc", waltz}, {"003-b.abc", waltzWith("圆", "方")}}, "003-b.abc:1: the next tune's name"},
        {{{"001-a.abc", waltz}, {"002-b.abc", waltz}}, "002-b.abc:1: duplicate title"},
        {{{"001-a.abc", waltzWith("圆舞曲", "一二三四五六七八九十")}}, "longer than 9"},
        {{{"001-a.abc", waltzWith("C:民歌\n", "")}}, "\"C:\" is missing"},
        {{{"001-a.abc", waltzWith("=60", "=66")}}, "lasts 11.8 s"},
        {{{"001-a.abc", waltzWith("1/4=60", "1/8=60")}}, "lasts 26.0 s"},
        {{{"001-a.abc", waltzWith("FAc", "FA")}}, "001-a.abc:10: bar 2 has 2 beats"},
        {{{"001-a.abc", waltzWith("C7", "C9")}}, "001-a.abc:10: unknown chord"},
        {{{"001-a.abc", waltzWith("|]", ":|")}}, "001-a.abc:10: a tune has no repeat signs"},
        {{{"001-a.abc", waltzWith("dance", "tango")}}, "unknown style"},
    };
    for (const auto& [tunes, message] : cases) {
        const std::string fault = bakeTunes(tunes);
        EXPECT_NE(fault.find(message), fault.npos) << fault;
    }
}

TEST(Songs, TheChordsChangeWhereTheirSymbolsStand) {
    const std::string chords = voiceOf(arrangeQuestion(LeadSheet::read({waltz, {"waltz.abc"}})), 2).abc;
    // Eight units make a beat: the pickup rests for 8, F fills its bar with 24, and the next bar
    // is split into 16 for Bb and 8 for F#m.
    EXPECT_NE(chords.find("z8 |\n[=F,=A,=C]24 |\n[^A,=D=F,]16 [^F,=A,^C]8 |\n[=C=E,=G,^A,]24 |"), chords.npos)
        << chords;
}

TEST(Songs, TheVoicesOfTheAnswerKeepTogetherThroughTheRepeat) {
    // Played twice, the waltz has 13 + 3 + 12 = 28 beats, the 3 being the pickup's own bar. With a
    // last bar of two beats it has 12 + 12 = 24.
    const std::vector<std::pair<std::string, double>> beatsInAll{
        {waltz, 28},                    // The second pickup gets a bar of its own,
        {waltzWith("F3", "F2"), 24},    // or completes a short last bar.
        {waltzWith("=60", "=36"), 13},  // Too long to repeat.
    };
    for (const auto& [abc, beats] : beatsInAll) {
        const Score answer = arrangeAnswer(LeadSheet::read({abc, {"waltz.abc"}}));
        for (int voice = 1; voice <= 4; ++voice) {
            EXPECT_DOUBLE_EQ(outlineOf(voiceOf(answer, voice)).length * 4, beats) << answer.abc;
        }
    }
}

}  // namespace
}  // namespace bake
