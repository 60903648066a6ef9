#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/characters/answer_sheet.h"
#include "games/common/play_sence.h"
#include "games/common/points_balance.h"
#include "games/common/result_dialog.h"
#include "games/common/text_cell.h"

namespace fox {

/// One game's values for the answer-filling screen. Places are in percent of the window.
struct AnswerStyle {
    /// In rising order: once a help is taken, only a greater one may follow.
    enum class Help { none, twoCharacters, wholeAnswer };

    struct Picture {
        std::string name;
        Vec2 at;
        Scale scale;
    };
    struct Counter {
        Picture badge;
        Vec2 numberAt;
    };
    struct HelpButton {
        Picture picture;
        Help gives = Help::wholeAnswer;
        int price = 0;
    };
    struct Slots {
        float y = 0;
        Scale scale;
        Color color;
        Color rightColor;
    };
    struct Tiles {
        Vec2 firstAt;  ///< The top left one.
        Scale scale;
        Color color;
    };
    struct Sounds {
        Switch obey = Switch::none;
        std::string click = "ef_btn.mp3";
        std::string refusal = "ef_wrong2.mp3";
        std::string coin = "ef_money.mp3";
        std::string right;
        std::string wrong;
    };

    Game game;
    std::optional<Picture> topBar;
    Picture back;
    Counter level;
    Counter points;
    std::vector<HelpButton> helps;
    Slots slots;
    Tiles tiles;
    Sounds sounds;
    Duration tick;
    /// A complete answer is judged on this tick after its last character.
    int judgingTick = 0;
    ResultDialog::Look result;
};

/// The screen of the games in which a hidden answer is spelt from 24 tiles. A game adds its clue and decides
/// what follows the verdict.
class AnswerSence : public PlaySence {
public:
    void touchBegan(const Touch& touch) final;

protected:
    /// `style` must outlive the screen. The distractors are drawn from `sources`.
    AnswerSence(const AnswerStyle& style, int level, Characters answer, const Characters& sources);

    /// Follows the verdict's sound and colour. It must lead to `resumePlay` or to `endLevel`.
    virtual void judged(bool right) = 0;
    /// A tap on a help button once the answer is complete.
    virtual void helpTappedTooLate() {}
    virtual void addResultSprites(bool passed);

    /// Lets the player change a wrong answer.
    void resumePlay();
    /// Stores a first pass, sends the point won or lost, and shows the result dialog.
    void endLevel(bool passed);
    void changeTargetFontLabelColor(Color color);
    void refuse() const { play(style_.sounds.refusal); }
    const AnswerStyle& style() const { return style_; }

private:
    enum class Phase {
        playing,
        complete,  ///< The slots blink until they are judged.
        verdict,
        paying,  ///< The result dialog shows, but its buttons wait for the flying point.
        over,
    };

    void keyback() final;
    void playReplayClick() const final { play(style_.sounds.click); }

    Sprite* addStyled(const AnswerStyle::Picture& picture);
    Label* addCounter(const AnswerStyle::Counter& counter, int value);
    void addTargetFontBgAndLabel();
    void addSelectFontBgAndLabel();

    void helpTapped(const AnswerStyle::HelpButton& help, Node* button);
    void sheetTapped(bool accepted);
    /// Brings the labels up to date, and starts the wait for the verdict if the answer is complete.
    void sheetChanged();
    void tick();
    /// The point that a verdict wins or loses.
    int pointFor(bool passed) const;
    void sendPoints(int amount, bool armsButtons);
    void playPointAnimamFinishCallback(bool armsButtons);
    void play(const std::string& effect) const { playEffect(effect, style_.sounds.obey); }

    const AnswerStyle& style_;
    AnswerSheet sheet_;
    PointsBalance points_;
    Phase phase_ = Phase::playing;
    AnswerStyle::Help helpTaken_ = AnswerStyle::Help::none;
    int ticksToVerdict_ = 0;

    Node* backButton_ = nullptr;
    std::vector<Node*> helpButtons_;
    std::vector<TextCell> slots_;
    std::vector<TextCell> tiles_;
    ResultDialog result_;
};

}  // namespace fox
