/*
 * Puts the services of a run together and publishes the engine through one pointer, which
 * `engine()` and the shortcuts built on it read.
 */
#include "engine/engine.h"

#include <cassert>

namespace fox {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Registration::Registration(Engine& engine) {
    assert(current == nullptr);
    current = &engine;
}

Engine::Registration::~Registration() {
    current = nullptr;
}

// Members are initialised in the order of their declaration, so `files` is ready before the
// services that take it. They must be given the member, since `folders` has been moved from by
// then.
Engine::Engine(const Platform& machine, Files folders, Size sceneSize)
    : platform(machine),
      files(std::move(folders)),
      settings(files.writable("settings.db")),
      texts(files),
      sound(platform.audio, files),
      textures(platform.images, files),
      stage(sceneSize) {}

void Engine::step() {
    if (!looping_ || quitting_) return;
    // Textures are delivered before the stage advances, so the screens' work in this frame comes
    // after the delivery.
    textures.deliver();
    stage.advance(frameInterval);
}

Engine& engine() {
    assert(current != nullptr);
    return *current;
}

}  // namespace fox
