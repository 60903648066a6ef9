/*
 * Keeps a tree of nodes in drawing order, places them in the scene and draws them. Removal takes
 * two steps: remove() only marks a node and what lies below it, and sweep() later destroys the
 * marked nodes and lists the actions that are left. In between, children(), isShown() and render()
 * treat a marked node as gone. Transforms multiply from the root down, so moving, scaling or
 * turning a parent carries its children along.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/canvas.h"

namespace fox {

void Node::adopt(std::unique_ptr<Node> child, int z) {
    child->parent_ = this;
    child->z_ = z;
    // The upper bound lies after equals: with children at z 0, 0 and 5, another at 0 goes in
    // third.
    const auto place = std::ranges::upper_bound(children_, z, {}, [](const auto& node) { return node->z_; });
    children_.insert(place, std::move(child));
}

void Node::remove() {
    removed_ = true;
    stopActions();
    for (const auto& child : children_) child->remove();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> present;
    present.reserve(children_.size());
    for (const auto& child : children_) {
        if (!child->removed_) present.push_back(child.get());
    }
    return present;
}

bool Node::isShown() const {
    return visible_ && !removed_ && (parent_ == nullptr || parent_->isShown());
}

Transform Node::toParent() const {
    return Transform::placing(size_ * anchor_, position_, scale_, rotation_);
}

Transform Node::toScene() const {
    return parent_ != nullptr ? parent_->toScene() * toParent() : toParent();
}

Rect Node::box() const {
    return toParent()(Rect{{}, size_}).bounds();
}

Rect Node::sceneBox() const {
    return toScene()(Rect{{}, size_}).bounds();
}

void Node::run(Action action) {
    actions_.push_back(std::make_unique<RunningAction>(*this, std::move(action)));
}

void Node::stopActions() {
    // Newest first, so that what the oldest found is what is restored last.
    std::for_each(actions_.rbegin(), actions_.rend(), [](const auto& action) { action->stop(); });
}

bool Node::hasActions() const {
    return std::ranges::any_of(actions_, [](const auto& action) { return !action->isOver(); });
}

void Node::sweep(std::vector<RunningAction*>& running) {
    if (!actions_.empty()) {
        std::erase_if(actions_, [](const auto& action) { return action->isOver(); });
        for (const auto& action : actions_) running.push_back(action.get());
    }
    if (children_.empty()) return;
    // Removed children go before the descent, so no action of theirs gets into `running`.
    std::erase_if(children_, [](const auto& child) { return child->removed_; });
    for (const auto& child : children_) child->sweep(running);
}

void Node::render(Canvas& canvas, const Transform& parentToScene, const Rect& clip) const {
    if (!visible_ || removed_) return;
    const Transform transform = parentToScene * toParent();
    const Rect area = transform(Rect{{}, size_}).bounds().intersection(clip);
    // An empty area skips only the node's own painting, since children may reach outside their
    // parent and still be in view.
    if (!area.isEmpty()) {
        paint(canvas, transform);
    } else if (parent_ != nullptr && parent_->clips_) {
        return;  // A list's rows out of view are left out whole.
    }
    if (clips_) canvas.clipTo(area);
    for (const auto& child : children_) child->render(canvas, transform, clips_ ? area : clip);
    if (!area.isEmpty()) paintOver(canvas, transform);
    // Gives the canvas back the clip it came with, or the siblings drawn next would be cut to this
    // node.
    if (clips_) canvas.clipTo(clip);
}

}  // namespace fox
