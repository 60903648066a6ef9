#pragma once

#include <cstdint>
#include <functional>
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

/// An image on its way to the canvas. One that can be made again keeps its pixels only until the canvas has
/// taken them, so that a picture is not in memory twice.
class Texture {
public:
    explicit Texture(Image image, std::function<Image()> makeAgain = {})
        : size_(image.width, image.height), image_(std::move(image)), makeAgain_(std::move(makeAgain)) {}

    Size size() const { return size_; }
    Image takePixels() const;

    /// Whatever the canvas has made of the pixels in order to draw them.
    mutable std::shared_ptr<void> uploaded;

private:
    Size size_;
    mutable Image image_;
    std::function<Image()> makeAgain_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace fox
