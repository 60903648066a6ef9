/*
 * Chooses the reader of a source by trying its path against a list of shell patterns from top to
 * bottom. General patterns must stay below the special ones: if `*.svg` came first, it would also
 * take the map editor's tile pictures.
 */
#include "bake/content/readers.h"

#include <fnmatch.h>

#include <array>

#include "bake/text.h"

namespace bake {
namespace {

struct Claim {
    /// A shell pattern, in which `*` also matches slashes.
    const char* pattern;
    // Null for a file that is known but gives no product.
    Reader* reader;
};

/// The first match wins.
constexpr auto claims = std::to_array<Claim>({
    {"*/pictures.tsv", readFamily},
    {"*.pictures.tsv", readFamily},
    {"*/music/*.abc", readMusic},
    {"songs/tunes/*.abc", readSongs},
    {"*/effects.tsv", readEffects},
    {"*/texts.tsv", readTexts},
    {"four_choice/questions.tsv", readFourChoiceQuestions},
    {"memory/questions.tsv", readMemoryQuestions},
    {"yes_no/statements.tsv", readYesNoStatements},
    {"riddles/riddles.tsv", readRiddles},
    {"riddle_library/riddles.tsv", readRiddleLibrary},
    {"idiom_board/idioms.tsv", readIdiomBoards},
    {"picture_words/words.tsv", readPictureWords},
    {"picture_idioms/idioms.tsv", readPictureIdioms},
    {"eater/maps/tiles.tsx", readEaterMaps},
    {"platformer/maps/tiles.tsx", readPlatformerMaps},
    {"*/maps/tiles.svg", nullptr},  // Only the map editor shows it.
    {"*.svg", readDrawing},
});

}  // namespace

Reader* findReader(const fs::path& source) {
    for (const Claim& claim : claims) {
        if (fnmatch(claim.pattern, source.c_str(), 0) == 0) return claim.reader;
    }
    return nullptr;
}

// Counts characters, not bytes, so callers can rely on exactly four entries.
std::vector<std::string> idiomOf(const Row& row) {
    std::vector<std::string> idiom = characters(row.text("idiom"));
    if (idiom.size() != 4) row.fail("an idiom has four characters");
    return idiom;
}

}  // namespace bake
