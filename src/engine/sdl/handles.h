/*
 * Ties SDL objects and subsystems to C++ lifetimes, so that the matching SDL release call runs
 * when an owner goes away.
 */
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace fox::sdl {

struct Free {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    // For strings that SDL itself allocated, which have to go back through its own allocator.
    void operator()(char* text) const { SDL_free(text); }
};

template <class Resource>
using Owned = std::unique_ptr<Resource, Free>;

/// Keeps a part of SDL running while it lives.
class Subsystem {
public:
    // SDL counts the starts of a subsystem, so only a start that succeeded may be matched by a
    // quit in the destructor.
    explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    ~Subsystem() {
        if (running_) SDL_QuitSubSystem(flag_);
    }
    // A copy would quit the subsystem a second time for a single start.
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool isRunning() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

}  // namespace fox::sdl
