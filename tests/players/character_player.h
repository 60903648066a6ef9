#pragma once

#include <string>
#include <vector>

#include "support/driver.h"

namespace fox::test {

/// The label that a tile or a slot shows, if any.
Label* labelOn(const Sprite& cell);
/// What each of them shows.
std::vector<std::string> textsOn(const std::vector<Sprite*>& cells);

/// Plays the four character games by touches. It knows the answers, and reads everything else off the screen.
class CharacterPlayer {
public:
    using Word = std::vector<std::string>;

    explicit CharacterPlayer(Driver& app) : app_(app) {}

    /// The answer of the level that is on, in an answer-filling game.
    Word answer() const;
    /// The idioms of the idiom board that is on.
    std::vector<Word> idioms() const;

    /// The tiles or cells that are shown, in their order; and likewise the slots.
    std::vector<Sprite*> tiles() const { return app_.pictures(asset("select_font_bg")); }
    std::vector<Sprite*> slots() const { return app_.pictures(asset("target_font_bg")); }
    /// The first tile that offers the character and is not picked. Throws if there is none.
    Sprite& tileWith(const std::string& character) const;
    /// As many of the characters on offer as the answer has, none of them its own.
    Word wrongAnswer() const;

    void spell(const Word& word);
    /// Spells an idiom on the board and waits until it has been judged.
    void tryIdiom(const Word& idiom);
    /// Plays until the level's result shows.
    void solve();
    /// The name of the running game's asset that ends in `ending`.
    std::string asset(const std::string& ending) const;

private:
    Driver& app_;
};

}  // namespace fox::test
