#pragma once

#include <functional>
#include <string>

#include "engine/scene/sprite.h"
#include "engine/widgets/widget.h"

namespace fox {

/// A picture that acts when a touch that began on it ends on it. While it is held it shows its pressed
/// picture, or darkens if it has none; while it is disabled it is dimmed.
class Button : public Sprite, public Widget {
public:
    explicit Button(const std::string& picture, std::string pressedPicture = {});

    void onTap(std::function<void()> callback) { onTap_ = std::move(callback); }

    void pressed(Vec2 /*point*/) override { setHeld(true); }
    void dragged(Vec2 point) override { setHeld(holds(point)); }
    void released(Vec2 point) override;
    void cancelled() override { setHeld(false); }

private:
    void paint(Canvas& canvas, const Transform& toScene) const override;
    void setHeld(bool held);

    std::string normalPicture_;
    std::string pressedPicture_;
    std::function<void()> onTap_;
    bool held_ = false;
};

}  // namespace fox
