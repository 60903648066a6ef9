/*
 * Turns places and scales made for the design window into scene units and applies them to nodes.
 */
#include "app/layout.h"

#include "engine/engine.h"

namespace fox {

Vec2 designScale() {
    return stage().size() / designSize;
}

Vec2 fromDesign(Vec2 pixels) {
    return pixels * designScale();
}

Vec2 fromPercent(Vec2 percent) {
    return stage().size() * percent / 100;
}

Scale uniformScale(double factor) {
    return {factor, factor * designScale().x / designScale().y};
}

void arrange(Node& node, const Place& place) {
    const Size room = place.inside != nullptr ? place.inside->size() : stage().size();
    const Vec2 unit = place.inside != nullptr ? Vec2{1, 1} : designScale();
    const Vec2 at = place.at.isPercent ? room * place.at.value / 100 : place.at.value;
    node.setPosition(at + place.offset * unit);
    node.setScale(place.scale.factors * unit);
    node.setAnchor(place.anchor);
    node.setTag(place.tag);
    node.setVisible(place.visible);
}

}  // namespace fox
