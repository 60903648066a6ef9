/*
 * Decodes pictures either at once, through load, or on a few loader threads, through preload.
 * Requests travel from waiting_ through a loader to ready_, and deliver moves them into entries_,
 * which the loaders never touch. The mutex therefore covers the queues and the loader count, but
 * is not held while a picture is decoded or a callback runs.
 */
#include "engine/services/texture_cache.h"

#include <malloc.h>

#include <algorithm>

namespace fox {

TextureCache::TextureCache(const ImageDecoder& decoder, const Files& files)
    : decoder_(decoder), files_(files) {
    // With a heap for each thread, the 30 MB that the loaders' pictures free would never be used again.
    mallopt(M_ARENA_MAX, 1);
}

TexturePtr TextureCache::decode(const std::string& name) const {
    // The closure goes on into the texture. It holds the path by value but the decoder by
    // reference, so the decoder must outlive its use.
    const auto read = [&decoder = decoder_, file = files_.asset(name)] {
        Image image = decoder.decode(file).value_or(Image{});
        image.bleedEdges();
        return image;
    };
    Image image = read();
    return image.rgba.empty() ? nullptr : std::make_shared<const Texture>(std::move(image), read);
}

TexturePtr TextureCache::load(const std::string& name) {
    // A failed picture leaves an entry without a texture, so asking again reports it again but
    // does not decode again.
    const auto [entry, isNew] = entries_.try_emplace(name);
    if (isNew) entry->second.texture = decode(name);
    if (!entry->second.texture) files_.reportMissing(name);
    return entry->second.texture;
}

void TextureCache::preload(const std::string& name, std::function<void()> done) {
    const std::scoped_lock lock(mutex_);
    if (const auto entry = entries_.find(name); entry != entries_.end()) {
        // The request's share in the texture keeps dropUnused from forgetting it before deliver
        // marks it as preloaded.
        ready_.push_back({name, std::move(done), entry->second.texture});
        return;
    }
    waiting_.push_back({name, std::move(done), nullptr});
    // Eight hardware threads allow four loaders; an unknown number, given as 0, still allows one.
    if (busyLoaders_ < std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U)) {
        ++busyLoaders_;
        loaders_.emplace_back([this](const std::stop_token& stop) { runLoader(stop); });
    }
}

void TextureCache::runLoader(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!waiting_.empty() && !stop.stop_requested()) {
        Request request = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        request.texture = decode(request.name);
        lock.lock();
        ready_.push_back(std::move(request));
    }
    // The lock is held from the check for an empty queue to this line, so preload never counts on
    // a loader that has already decided to quit.
    --busyLoaders_;
}

void TextureCache::deliver() {
    std::vector<Request> ready;
    {
        const std::scoped_lock lock(mutex_);
        // Swapping the list out lets a callback call preload, which takes the same mutex.
        ready.swap(ready_);
    }
    for (Request& request : ready) {
        Entry& entry = entries_[request.name];
        // If load was faster, its texture stays, so that users of the name share one.
        if (!entry.texture) entry.texture = std::move(request.texture);
        if (!entry.texture) files_.reportMissing(request.name);
        entry.preloaded = true;
        request.done();
    }
}

void TextureCache::waitForPreloads() {
    // Joining without a stop request lets the loaders empty the queue; the callbacks still wait
    // for deliver.
    for (std::jthread& loader : loaders_) loader.join();
    loaders_.clear();
}

void TextureCache::dropUnused() {
    std::erase_if(entries_, [](const auto& entry) {
        // A count of 1 is the cache's own share. Failed entries count 0 and go too, so a later
        // load tries them again.
        return !entry.second.preloaded && entry.second.texture.use_count() <= 1;
    });
}

}  // namespace fox
