// The yardstick of the benchmarks: an SDL window with sound opened and nothing of the app in it. It draws one
// full-screen picture and 170 small ones. Given a number of frames, it draws so many, prints the median
// seconds of one and its peak megabytes, and ends; otherwise it shows one frame and waits.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "peak_memory.h"

namespace {

constexpr int width = 480;
constexpr int height = 800;
constexpr int smallSide = 40;

SDL_Texture* makePicture(SDL_Renderer* renderer, int across, int down) {
    constexpr Uint32 green = 0xFF00C000;
    const std::vector<Uint32> pixels(static_cast<std::size_t>(across) * down, green);
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, across, down);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), across * static_cast<int>(sizeof green));
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    return picture;
}

}  // namespace

int main(int count, char** arguments) {
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
    Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL), -1, 0);
    SDL_Texture* large = makePicture(renderer, width, height);
    SDL_Texture* small = makePicture(renderer, smallSide, smallSide);

    std::vector<double> seconds(count > 1 ? std::stoul(arguments[1]) : 1);
    for (double& frame : seconds) {
        const auto start = std::chrono::steady_clock::now();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, large, nullptr, nullptr);
        for (int i = 0; i < 170; ++i) {
            const SDL_Rect place{i % 10 * 48, i / 10 * 47, smallSide, smallSide};
            SDL_RenderCopy(renderer, small, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (count == 1) {
        for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) continue;
    }

    std::ranges::sort(seconds);
    std::cout << seconds[seconds.size() / 2] << ' ' << peakMegabytes() << '\n';
    SDL_Quit();
}
