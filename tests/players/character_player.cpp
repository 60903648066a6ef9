/*
 * Works out the answers from the game's text tables and enters them by tapping tiles. The level
 * number selects the text keys, while the tiles are found by the labels lying on them at that
 * moment. Spelling is a tile search and a tap for each character, and solving adds the waiting
 * that the running game needs.
 */
#include "players/character_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "games/common/play_sence.h"

namespace fox::test {
namespace {

using Word = CharacterPlayer::Word;

/// The texts of `count` keys that are numbered on from `first`.
Word numberedTexts(const std::string& prefix, int first, int count) {
    Word word;
    for (int key = first; key < first + count; ++key)
        word.push_back(texts().text(prefix + std::to_string(key)));
    return word;
}

}  // namespace

std::string CharacterPlayer::asset(const std::string& ending) const {
    return app_.screen<PlaySence>().asset(ending);
}

Word CharacterPlayer::answer() const {
    const PlaySence& screen = app_.screen<PlaySence>();
    const int level = screen.id();
    // Four keys belong to each level, so level 3 reads keys 9 to 12.
    if (screen.game() == Game::pictureIdioms) return numberedTexts("game596_font_", 4 * level - 3, 4);
    if (screen.game() == Game::pictureWords) {
        return numberedTexts(fmt::format("game601_answer_{}_", level), 1,
                             texts().integer(fmt::format("game601_answernum_{}", level)));
    }
    Word word;
    for (const char32_t character : decodeUtf8(texts().text(fmt::format("game598_answer_{}", level))))
        word.push_back(encodeUtf8({&character, 1}));
    return word;
}

std::vector<Word> CharacterPlayer::idioms() const {
    const int level = app_.screen<PlaySence>().id();
    // Levels 1 to 5 end at keys 12, 36, 60, 84 and 108, and later ones add 36 each. Level 1 thus
    // has three idioms and level 6, with keys 109 to 144, has nine. The maximum turns the -12 of
    // level 0 into 0.
    const auto lastKeyOf = [](int id) { return id <= 5 ? std::max(24 * id - 12, 0) : 36 * id - 72; };
    std::vector<Word> all;
    for (int key = lastKeyOf(level - 1) + 1; key <= lastKeyOf(level); key += 4)
        all.push_back(numberedTexts("game55_", key, 4));
    return all;
}

Label* labelOn(const Sprite& cell) {
    for (Node* node : cell.parent()->children()) {
        // Cell and label are siblings, matched by an equal tag and by the label's position lying
        // within the cell.
        if (node->tag() != cell.tag() || !node->isShown() || !cell.holds(node->position())) continue;
        if (auto* label = dynamic_cast<Label*>(node)) return label;
    }
    return nullptr;
}

Word textsOn(const std::vector<Sprite*>& cells) {
    Word word;
    for (const Sprite* cell : cells) {
        const Label* label = labelOn(*cell);
        // A cell without a label still gets an entry, which keeps the texts aligned with the
        // cells.
        word.push_back(label != nullptr ? label->text() : "");
    }
    return word;
}

Sprite& CharacterPlayer::tileWith(const std::string& character) const {
    for (Sprite* tile : app_.pictures(asset("select_font_bg.png"))) {
        if (textsOn({tile}).front() == character) return *tile;
    }
    throw std::runtime_error("no tile offers " + character);
}

Word CharacterPlayer::wrongAnswer() const {
    const Word right = answer();
    // Drops empty tiles and every copy of a right character, then cuts the rest to the answer's
    // length. The tiles must offer that many strangers, since resize would fill a gap with empty
    // texts.
    Word wrong = textsOn(tiles());
    std::erase_if(
        wrong, [&](const std::string& text) { return text.empty() || std::ranges::count(right, text) > 0; });
    wrong.resize(right.size());
    return wrong;
}

void CharacterPlayer::spell(const Word& word) {
    // Each tile is looked up just before its tap, so the search sees what the previous taps
    // changed.
    for (const std::string& character : word) app_.tap(tileWith(character));
}

void CharacterPlayer::tryIdiom(const Word& idiom) {
    spell(idiom);
    app_.wait(1.75s);
}

void CharacterPlayer::solve() {
    if (app_.screen<PlaySence>().game() == Game::idiomBoard) {
        for (const Word& idiom : idioms()) tryIdiom(idiom);
        return;
    }
    spell(answer());
    const std::string result = asset("result_");
    if (!app_.waitUntil([&] { return app_.shows(result); }, 4s)) throw std::runtime_error("no result shows");
}

}  // namespace fox::test
