#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/widgets/widget.h"

namespace fox {

/// A row or a column of items behind a window: a drag scrolls it, a fling glides on, a tap selects.
class ListView : public Node, public Widget {
public:
    enum class Direction { horizontal, vertical };

    struct Options {
        Direction direction = Direction::vertical;
        Size size;
        float spacing = 0;
        /// Whether the list can be pulled past its ends, from where it springs back.
        bool bounce = false;
        /// Room before the first item and after the last.
        float padding = 0;
    };

    explicit ListView(const Options& options);

    /// Appends an empty container of `size` for the caller to fill.
    Node* addItem(Size size);
    const std::vector<Node*>& items() const { return items_; }
    /// Jumps to where item `index` is as near the centre as the list's ends allow. Other indices do nothing.
    void centreItem(int index);
    /// `callback` gets the index of an item on which a tap ends.
    void onSelect(std::function<void(int index)> callback) { onSelect_ = std::move(callback); }

    void pressed(Vec2 point) override;
    void dragged(Vec2 point) override;
    void released(Vec2 point) override;
    void cancelled() override;

private:
    struct Hold {
        Vec2 start;
        Vec2 last;
        std::weak_ptr<Widget> inner;
        bool scrolling = false;
    };

    void paintOver(Canvas& canvas, const Transform& toScene) const override;
    void glide();
    void scrollTo(float scroll);
    bool isVertical() const { return options_.direction == Direction::vertical; }
    /// The unit step in which the items follow one another.
    Vec2 forward() const { return isVertical() ? Vec2{0, -1} : Vec2{1, 0}; }
    float lengthOf(Size size) const { return isVertical() ? size.y : size.x; }
    float maxScroll() const;
    /// How far the list is pulled past an end: negative before its start.
    float overshoot() const;

    Options options_;
    std::vector<Node*> items_;
    std::function<void(int)> onSelect_;
    std::optional<Hold> hold_;
    float contentLength_ = 0;
    float scroll_ = 0;
    float scrollAtLastGlide_ = 0;
    float speed_ = 0;  ///< Per glide step.
};

}  // namespace fox
