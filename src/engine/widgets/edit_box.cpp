/*
 * Turns typing, composition, key presses and taps into edits of a UTF-32 text with a caret index,
 * and shows the result in a fixed set of labels. Edits change the text and caret first; layOut
 * then derives the lines, the scroll offsets and the caret box from them. indexAt goes the other
 * way, from a point to a caret index, and reads what the last layOut left, so a layout must follow
 * each edit. The box asks the stage for the keyboard and gives it back there too.
 */
#include "engine/widgets/edit_box.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/scene/sprite.h"

namespace fox {
namespace {

constexpr Size margin{14, 8};
constexpr float caretWidth = 3;
constexpr Duration caretBlink = 0.5s;
constexpr Color placeholderColor{112, 112, 112};

// Covers the controls below the space, DEL, and 0x80 to 0x9F.
bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

}  // namespace

/// The part of the box in which text can be seen.
class EditBox::Window : public Node {
public:
    explicit Window(Size size) : Node(size) { clipChildren(); }
};

EditBox::EditBox(const Options& options) : Node(options.size), options_(options) {
    Sprite* background = add(std::make_unique<Sprite>(options.background));
    background->setPosition(size() / 2);
    // A background without a size would make this a division by zero.
    if (background->size().x > 0) background->setScale(size() / background->size());

    const Size inner = size() - margin * 2;
    const int rows = options.multiline ? std::max(static_cast<int>(inner.y / lineHeight()), 1) : 1;
    window_ = add(std::make_unique<Window>(Size{inner.x, static_cast<float>(rows) * lineHeight()}));
    window_->setPosition(size() / 2);
    for (int row = 0; row < rows; ++row) {
        lineLabels_.push_back(window_->add(std::make_unique<Label>("", options.fontSize)));
        lineLabels_.back()->setAnchor({0, 1});
    }
    layOut();
}

// The caret must return to 0 before insert, as a position beyond the end of the emptied text would
// make the string's own insert throw. Calling layOut rather than changed keeps the callback from
// running.
void EditBox::setText(const std::string& text) {
    text_.clear();
    caret_ = 0;
    insert(text);
    layOut();
}

void EditBox::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    if (!enabled && editing_) stage().endEditing();
}

void EditBox::released(Vec2 point) {
    if (!isEnabled() || !isHit(point)) return;
    // During a composition the lines hold characters that text_ lacks, so an index from indexAt
    // would not fit text_ and the caret stays where it is.
    if (composition_.empty()) caret_ = indexAt(window_->toScene().undo(point));
    if (!editing_) stage().beginEditing(std::static_pointer_cast<EditBox>(handle().lock()));
    layOut();
}

void EditBox::setEditing(bool editing) {
    editing_ = editing;
    composition_.clear();
    layOut();
}

// Committed text replaces the composition. If nothing could be inserted, a layout is still needed
// to take the old composition off the labels.
void EditBox::type(const std::string& text) {
    composition_.clear();
    if (insert(text)) {
        changed();
    } else {
        layOut();
    }
}

void EditBox::compose(const std::string& text) {
    composition_ = decodeUtf8(text);
    layOut();
}

void EditBox::press(EditKey key) {
    if (!composition_.empty()) return;  // The keys are the input method's meanwhile.
    // Up, down, home and end probe the last layout with a point level with the caret, one line
    // away from it or far to one side, and indexAt finds the gap there. y grows upwards, so up
    // adds a line height.
    const Vec2 caret = caretBox_.centre();
    constexpr float farAway = 1e6;
    switch (key) {
        case EditKey::backspace:
            // The caret steps back first, so it names the character to erase and is already right
            // when changed lays out the text.
            if (caret_ > 0) eraseAt(--caret_);
            break;
        case EditKey::erase:
            if (caret_ < text_.size()) eraseAt(caret_);
            break;
        case EditKey::left: caret_ -= caret_ > 0 ? 1 : 0; break;
        case EditKey::right: caret_ = std::min(caret_ + 1, text_.size()); break;
        case EditKey::up: caret_ = indexAt(caret + Vec2{0, lineHeight()}); break;
        case EditKey::down: caret_ = indexAt(caret - Vec2{0, lineHeight()}); break;
        case EditKey::home: caret_ = indexAt({-farAway, caret.y}); break;
        case EditKey::end: caret_ = indexAt({farAway, caret.y}); break;
        case EditKey::enter:
            if (options_.multiline) {
                type("\n");
            } else {
                stage().endEditing();
            }
            break;
    }
    layOut();
}

bool EditBox::insert(const std::string& text) {
    std::u32string added = decodeUtf8(text);
    // A line feed passes only in a multiline box, where "\r\n" therefore goes in as "\n".
    std::erase_if(added, [this](char32_t c) { return isControl(c) && !(c == U'\n' && options_.multiline); });
    // The subtraction cannot wrap, because text_ grows only here and so stays within the limit.
    // With a limit of 10 and 8 characters present, the first 2 of 5 new ones are kept. The default
    // limit of 0 lets nothing in.
    added.resize(std::min(added.size(), options_.maxCharacters - text_.size()));
    text_.insert(caret_, added);
    caret_ += added.size();
    return !added.empty();
}

void EditBox::eraseAt(std::size_t index) {
    text_.erase(index, 1);
    changed();
}

void EditBox::changed() {
    layOut();
    if (onChange_) onChange_();
}

float EditBox::lineHeight() const {
    return platform().font.lineHeight() * options_.fontSize;
}

void EditBox::layOut() {
    Font& font = platform().font;
    const Size window = window_->size();
    // The composition is spliced into a copy, so text_ holds committed characters only.
    const std::u32string typed = std::u32string(text_).insert(caret_, composition_);
    // A single line never wraps and scrolls sideways instead. Wrapped lines leave room for the
    // caret after their last character.
    const float maxWidth =
        options_.multiline ? window.x - caretWidth : std::numeric_limits<float>::infinity();
    lines_ = breakLines(font, options_.fontSize, typed.empty() ? decodeUtf8(options_.placeholder) : typed,
                        maxWidth);

    const std::size_t caret = caret_ + composition_.size();
    // Picks the last line that starts at or before the caret: with starts 0, 5 and 9, carets 5 to
    // 8 are on the second line. There must be a line that starts at 0, or prev would step before
    // the beginning.
    const auto line = std::prev(std::ranges::upper_bound(lines_, caret, {}, &TextLine::start));
    const auto row = static_cast<std::size_t>(line - lines_.begin());
    const float x =
        textWidth(font, options_.fontSize, std::u32string_view(line->text).substr(0, caret - line->start));

    const std::size_t rows = lineLabels_.size();
    // Scrolls back when lines have gone, so that no row stays blank while lines are hidden above.
    firstLine_ = std::min(firstLine_, lines_.size() - std::min(rows, lines_.size()));
    firstLine_ = std::clamp(firstLine_, row - std::min(rows - 1, row), row);
    scrollX_ = std::min(scrollX_, std::max(line->width + caretWidth - window.x, 0.F));
    // In a window 200 wide, a caret at 250 needs a scroll of at least 53, its own width of 3
    // included.
    scrollX_ = std::clamp(scrollX_, x + caretWidth - window.x, x);

    const auto topOf = [&](std::size_t shownRow) {
        return window.y - static_cast<float>(shownRow) * lineHeight();
    };
    for (std::size_t i = 0; i < rows; ++i) {
        lineLabels_[i]->setText(firstLine_ + i < lines_.size() ? encodeUtf8(lines_[firstLine_ + i].text)
                                                               : "");
        lineLabels_[i]->setColor(typed.empty() ? placeholderColor : black);
        lineLabels_[i]->setPosition({-scrollX_, topOf(i)});
    }
    caretBox_ = {{x - scrollX_, topOf(row - firstLine_ + 1)}, {caretWidth, lineHeight()}};

    // Ends the previous blink loop, or one more would pile up with each layout. The caret also
    // starts out lit, so it can be seen while it moves.
    stopActions();
    caretLit_ = true;
    if (!editing_) return;
    run(repeatForever(sequence(delay(caretBlink), call([this] { caretLit_ = !caretLit_; }))));
    platform().keyboard.acceptText(caretSceneBox());
}

std::size_t EditBox::indexAt(Vec2 point) const {
    // Rows count down from the window's top. The clamp sends points above or below the text to the
    // first or last line, which also covers up and down at the ends.
    const float row =
        static_cast<float>(firstLine_) + std::floor((window_->size().y - point.y) / lineHeight());
    const auto index = static_cast<std::size_t>(std::clamp(row, 0.F, static_cast<float>(lines_.size() - 1)));
    const TextLine& line = lines_[index];
    std::size_t gap = line.start;
    float x = -scrollX_;
    for (const char32_t character : line.text) {
        const float width = platform().font.advance(character) * options_.fontSize;
        // Left of a character's middle means the gap before it, otherwise a later one.
        if (point.x < x + width / 2) break;
        x += width;
        ++gap;
    }
    // The gap after a wrapped line's last character belongs to the next line.
    if (index + 1 < lines_.size() && gap == lines_[index + 1].start) --gap;
    // The lines may show the placeholder, which is longer than the empty text.
    return std::min(gap, text_.size());
}

Rect EditBox::caretSceneBox() const {
    return window_->toScene()(caretBox_).bounds();
}

void EditBox::paintOver(Canvas& canvas, const Transform& /*toScene*/) const {
    if (editing_ && caretLit_) canvas.fill(window_->toScene()(caretBox_), black);
}

}  // namespace fox
