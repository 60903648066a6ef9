#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/geometry.h"

namespace fox {

class Canvas;

/// A thing on a screen, and by itself a plain container. It owns its children, whose positions count from
/// its lower left corner and which draw over it: by z, and at equal z in the order of adding.
class Node {
public:
    explicit Node(Size size = {}) : size_(size) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Takes `child` over and returns it for the caller to keep.
    template <class Kind>
    Kind* add(std::unique_ptr<Kind> child, int z = 0) {
        Kind* added = child.get();
        adopt(std::move(child), z);
        return added;
    }
    /// Takes the node off the screen and stops it. It is destroyed only after the frame, so this is safe
    /// from inside any callback.
    void remove();
    Node* parent() const { return parent_; }
    /// In drawing order.
    std::vector<Node*> children() const;

    /// Where the anchor lies in the parent.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// In fractions of the size; the centre unless set.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// From 0 to 1. Children keep their own.
    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = opacity; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    /// Before scaling.
    Size size() const { return size_; }

    /// Whether this node and all its ancestors are visible.
    bool isShown() const;
    /// The bounding box in the parent's space.
    Rect box() const;
    /// The bounding box in the scene's space.
    Rect sceneBox() const;
    Transform toScene() const;
    /// Whether a point of the scene lies in the bounding box, be the node visible or not.
    bool holds(Vec2 point) const { return sceneBox().contains(point); }
    /// Whether the node is shown and holds the point.
    bool isHit(Vec2 point) const { return isShown() && holds(point); }

    /// Starts `action` beside those already running.
    void run(Action action);
    void stopActions();
    bool hasActions() const;

    /// Draws the node and its children, leaving out what lies outside `clip`.
    void render(Canvas& canvas, const Transform& parentToScene, const Rect& clip) const;

protected:
    void setSize(Size size) { size_ = size; }
    /// Cuts off what the children draw outside this node.
    void clipChildren() { clips_ = true; }
    virtual void paint(Canvas& /*canvas*/, const Transform& /*toScene*/) const {}
    /// Like `paint`, but after the children.
    virtual void paintOver(Canvas& /*canvas*/, const Transform& /*toScene*/) const {}

    /// Destroys the removed nodes and the finished actions in this tree and lists the actions that are left.
    void sweep(std::vector<RunningAction*>& running);

private:
    void adopt(std::unique_ptr<Node> child, int z);
    Transform toParent() const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<RunningAction>> actions_;
    Size size_;
    Vec2 position_;
    Vec2 anchor_{0.5, 0.5};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float opacity_ = 1;
    int z_ = 0;
    int tag_ = 0;
    bool visible_ = true;
    bool removed_ = false;
    bool clips_ = false;
};

/// Whether `node` exists, is shown and holds the point: the test for a button that is built late.
inline bool hits(const Node* node, Vec2 point) {
    return node != nullptr && node->isHit(point);
}

}  // namespace fox
