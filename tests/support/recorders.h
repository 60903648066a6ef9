#pragma once

#include <string>
#include <vector>

#include "engine/platform.h"
#include "engine/scene/canvas.h"

namespace fox::test {

/// Stands in for the machine around the engine and writes down what the app asks of it.
struct Recorders : Audio, Clock, Keyboard, Browser, Http, HostBridge {
    struct Post {
        std::string url;
        std::string body;
    };

    /// The music that plays, or empty.
    std::string music;
    bool musicLoops = false;
    int musicStarts = 0;
    float musicVolume = 1;
    std::vector<std::string> effects;
    int effectStops = 0;
    /// Runs with the frames. Every screen seeds its draws from it, so a test that sets it chooses the deal.
    std::chrono::system_clock::time_point timeOfDay{std::chrono::seconds(1'700'000'000)};
    bool acceptsText = false;
    std::vector<std::string> openedUrls;
    std::vector<Post> posts;
    /// A real client that the posts go on to, if any.
    Http* network = nullptr;
    std::vector<bool> consentDecisions;

    void playMusic(const std::filesystem::path& file, bool loop) override {
        music = std::filesystem::exists(file) ? file.filename() : "";
        musicLoops = loop;
        ++musicStarts;
    }
    void stopMusic() override { music.clear(); }
    bool isMusicPlaying() const override { return !music.empty(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void preloadEffect(const std::filesystem::path& /*file*/) override {}
    void playEffect(const std::filesystem::path& file) override { effects.push_back(file.filename()); }
    void stopEffects() override { ++effectStops; }

    std::chrono::system_clock::time_point now() const override { return timeOfDay; }
    void acceptText(const Rect& /*caret*/) override { acceptsText = true; }
    void refuseText() override { acceptsText = false; }
    void open(const std::string& url) override { openedUrls.push_back(url); }
    void post(const std::string& url, const std::string& body) override {
        posts.push_back({url, body});
        if (network != nullptr) network->post(url, body);
    }
    void callActivity(const std::string& method, bool argument) override {
        if (method == "isUserAgreeYszc") consentDecisions.push_back(argument);
    }
};

/// A canvas that only notes where things are drawn.
struct RecordingCanvas : Canvas {
    std::vector<Rect> drawn;

    void draw(const Texture& /*texture*/, const Rect& /*part*/, const Quad& place, Color /*tint*/) override {
        drawn.push_back(place.bounds());
    }
    void fill(const Quad& /*place*/, Color /*color*/) override {}
    void clipTo(const Rect& /*area*/) override {}
    void capture(Snapshot /*snapshot*/, const std::function<void()>& paint) override { paint(); }
    void draw(Snapshot /*snapshot*/, const Rect& /*part*/, const Quad& /*place*/, Color /*tint*/) override {}
    float pixelsPerUnit() const override { return 1; }
};

}  // namespace fox::test
