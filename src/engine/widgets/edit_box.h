#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/widgets/widget.h"

namespace fox {

enum class EditKey { backspace, erase, left, right, up, down, home, end, enter };

/// A box to type in. It edits whole characters and scrolls to keep the caret in view.
class EditBox : public Node, public Widget {
public:
    struct Options {
        Size size;
        std::string background;  ///< A picture, stretched over the box.
        float fontSize = 30;
        std::string placeholder;  ///< Shown in grey while there is no text.
        std::size_t maxCharacters = 0;
        bool multiline = false;
    };

    explicit EditBox(const Options& options);

    std::string text() const { return encodeUtf8(text_); }
    /// Does not count as a change by the player.
    void setText(const std::string& text);
    /// `callback` runs after each change that the player makes.
    void onChange(std::function<void()> callback) { onChange_ = std::move(callback); }
    Rect caretSceneBox() const;

    // From the stage, while the box has the keyboard.
    void setEditing(bool editing);
    void type(const std::string& text);
    /// Shows at the caret what the input method is still putting together.
    void compose(const std::string& text);
    void press(EditKey key);

    void setEnabled(bool enabled) override;
    void pressed(Vec2 /*point*/) override {}
    void dragged(Vec2 /*point*/) override {}
    void released(Vec2 point) override;
    void cancelled() override {}

private:
    class Window;

    void paintOver(Canvas& canvas, const Transform& toScene) const override;
    /// Inserts at the caret as much of `text` as is allowed and fits; false if that is nothing.
    bool insert(const std::string& text);
    void eraseAt(std::size_t index);
    void changed();
    void layOut();
    float lineHeight() const;
    /// The index of the gap between characters that is nearest to a point of the window.
    std::size_t indexAt(Vec2 point) const;

    Options options_;
    std::function<void()> onChange_;
    std::u32string text_;
    std::u32string composition_;
    std::size_t caret_ = 0;
    bool editing_ = false;

    Node* window_;
    std::vector<Label*> lineLabels_;  ///< One for each line that the window has room for.
    std::vector<TextLine> lines_;
    Rect caretBox_;  ///< In the window.
    bool caretLit_ = true;
    std::size_t firstLine_ = 0;
    float scrollX_ = 0;
};

}  // namespace fox
