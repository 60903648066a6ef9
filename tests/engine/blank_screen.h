/*
 * Gives engine tests an empty screen that collects touches and the back key in one list, in the
 * order they arrive, so that a test can compare the whole history at once. The fixture opens it
 * before the test body runs.
 */
#pragma once

#include "support/app_test.h"

namespace fox::test {

/// An empty screen that writes down its input.
class BlankScreen : public Sence {
public:
    using Screen::every;

    void touchBegan(const Touch& touch) override { note("began", touch); }
    void touchMoved(const Touch& touch) override { note("moved", touch); }
    void touchEnded(const Touch& touch) override { note("ended", touch); }
    void touchCancelled(const Touch& touch) override { note("cancelled", touch); }

    std::vector<std::string> input;

private:
    void keyback() override { input.emplace_back("back"); }
    // An entry is the event and the finger, such as "began 0"; the back key adds a bare "back".
    void note(const std::string& what, const Touch& touch) {
        input.push_back(what + " " + std::to_string(touch.finger));
    }
};

class OnBlankScreen : public AppTest {
protected:
    OnBlankScreen() {
        open([] { return std::make_unique<BlankScreen>(); });
    }

    BlankScreen& blank() const { return screen<BlankScreen>(); }
    Sprite* addBall(const Place& place = {}) const { return blank().addPicture("ball.png", place); }
};

}  // namespace fox::test
