#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform.h"

// Pictures, text and sound through SDL. None of them needs a window.

namespace fox::sdl {

std::unique_ptr<ImageDecoder> makeImageDecoder();
bool savePng(const Image& image, const std::filesystem::path& file);

/// With a missing font file, texts take up room but draw nothing.
std::unique_ptr<Font> makeFont(const std::filesystem::path& file);

/// Silent where there is no sound device. Music streams from its file.
std::unique_ptr<Audio> makeAudio();
/// Holds all sound where it is, or lets it go on.
void pauseSound(bool paused);

}  // namespace fox::sdl
