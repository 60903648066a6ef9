#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform.h"
#include "engine/services/files.h"

namespace fox {

/// The decoded pictures, by asset name. For the main thread only; it keeps its loader threads to itself.
class TextureCache {
public:
    TextureCache(const ImageDecoder& decoder, const Files& files);

    /// Decodes the picture now unless it is at hand. Null if it cannot be loaded.
    TexturePtr load(const std::string& name);
    /// Decodes the picture off the main thread and keeps it for good. `deliver` calls `done` exactly once,
    /// also for a picture that is at hand already or cannot be loaded.
    void preload(const std::string& name, std::function<void()> done);
    /// Takes in all that the loaders have finished.
    void deliver();
    /// Blocks until every preload is ready to be delivered.
    void waitForPreloads();
    /// Forgets the pictures that were not preloaded and that no node shows.
    void dropUnused();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        TexturePtr texture;
        bool preloaded = false;
    };
    struct Request {
        std::string name;
        std::function<void()> done;
        TexturePtr texture;
    };

    TexturePtr decode(const std::string& name) const;
    void runLoader(const std::stop_token& stop);

    const ImageDecoder& decoder_;
    const Files& files_;
    std::map<std::string, Entry> entries_;

    std::mutex mutex_;  // Guards the next three.
    std::deque<Request> waiting_;
    std::vector<Request> ready_;
    unsigned busyLoaders_ = 0;
    std::vector<std::jthread> loaders_;
};

}  // namespace fox
