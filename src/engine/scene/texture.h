#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/geometry.h"

namespace fox {

/// Pixels in memory: red, green, blue and straight alpha, the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// The image at half its width and height, each pixel the mean of four.
    Image halved() const;
    /// Gives each clear pixel a neighbour's colour, so that filtering draws no dark fringe around shapes.
    void bleedEdges();
};

/// An image, with whatever the canvas has made of it in order to draw it.
struct Texture {
    Image image;
    mutable std::shared_ptr<void> uploaded;

    Size size() const { return {image.width, image.height}; }
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace fox
