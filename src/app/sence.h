#pragma once

#include <functional>
#include <string>

#include "app/game_util.h"
#include "app/layout.h"
#include "app/scene_helpers.h"
#include "engine/engine.h"
#include "engine/scene/label.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/screen.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace fox {

/// How a points picture flies: straight up for a while, then to its target in half a second.
struct PointFlight {
    Vec2 from;  ///< In scene units, like `to`.
    Vec2 to;
    Scale scale;
    int z = 0;
    Duration riseTime = 1s;
    float rise = fromDesign({0, 50}).y;
};

/// The base of every screen of the app: it seeds the random generator, lays nodes out on the design grid
/// and turns the back key into `keyback`.
class Sence : public Screen {
public:
    template <class Kind>
    Kind* addNode(std::unique_ptr<Kind> node, const Place& place) {
        arrange(*node, place);
        return parentFor(place).add(std::move(node), place.z);
    }
    /// Fills the window, behind everything.
    Sprite* addBackground(const std::string& picture) { return addPicture(picture, {.z = -1}); }
    Sprite* addPicture(const std::string& picture, const Place& place);
    Label* addLabel(const std::string& text, const TextPlace& place);
    Label* addLabel(int number, const TextPlace& place) { return addLabel(std::to_string(number), place); }
    ProgressBar* addBar(const std::string& picture, ProgressBar::Style style, const Place& place);
    Button* addButton(const std::string& picture, const Place& place, const std::string& pressedPicture = {});
    /// An empty node at the origin, for `Place::layer`.
    Node* addLayer(int z = 0) { return add(std::make_unique<Node>(), z); }

    void keyReleased(int keyCode) override;

protected:
    Sence();

    /// What the back key does.
    virtual void keyback() {}

    /// Plays the pictures "<prefix>1.png" and up once, and removes them. They are usually at z 3.
    void runAnimOnce(const std::string& prefix, int frames, Duration perFrame, const Place& place);
    Sprite* runAnimRepeatForever(const std::string& prefix, int frames, Duration perFrame,
                                 const Place& place);
    /// A picture that stands on its place, rises, fades out and removes itself.
    void moveUpAndRemovSelf(const std::string& picture, Place place);
    /// Flies a points picture, removes it and calls `arrived`.
    void playPointAnimam(const std::string& picture, const PointFlight& flight,
                         std::function<void()> arrived);

private:
    Node& parentFor(const Place& place);
};

}  // namespace fox
