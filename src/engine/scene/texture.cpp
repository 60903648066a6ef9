/*
 * Prepares pixels for drawing: it shrinks images, gives clear pixels a usable colour and hands the
 * result over. Pixels lie row by row without padding, which the offsets and the running pointers
 * rely on.
 */
#include "engine/scene/texture.h"

#include <algorithm>
#include <array>
#include <utility>

namespace fox {
namespace {

constexpr std::size_t channels = 4;
constexpr std::size_t alpha = 3;

std::size_t offsetOf(const Image& image, int x, int y) {
    return (static_cast<std::size_t>(y) * image.width + x) * channels;
}

}  // namespace

Image Image::halved() const {
    // Rounds up, so a width of 5 gives 3; the last column or row then stands in for its missing
    // neighbour.
    Image half{(width + 1) / 2, (height + 1) / 2, {}};
    half.rgba.resize(offsetOf(half, 0, half.height));
    std::uint8_t* out = half.rgba.data();
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2, out += channels) {
            // Weighted by alpha, since what is clear has no colour to give. The 1 keeps the weights above 0.
            std::array<int, alpha> colour{};
            int weights = 0;
            int opacity = 0;
            for (const int row : {y, std::min(y + 1, height - 1)}) {
                for (const int column : {x, std::min(x + 1, width - 1)}) {
                    const std::uint8_t* in = &rgba[offsetOf(*this, column, row)];
                    const int weight = in[alpha] + 1;
                    for (std::size_t c = 0; c < alpha; ++c) colour[c] += in[c] * weight;
                    weights += weight;
                    opacity += in[alpha];
                }
            }
            // One opaque pixel with red 255 among three clear black ones gives 255 * 256 / 259 =
            // 252, not 63, while alpha falls to 64.
            for (std::size_t c = 0; c < alpha; ++c) out[c] = static_cast<std::uint8_t>(colour[c] / weights);
            out[alpha] = static_cast<std::uint8_t>((opacity + 2) / 4);
        }
    }
    return half;
}

void Image::bleedEdges() {
    const auto row = static_cast<std::ptrdiff_t>(offsetOf(*this, 0, 1));
    const auto step = static_cast<std::ptrdiff_t>(channels);
    std::uint8_t* pixel = rgba.data();
    const auto borrow = [&pixel](std::ptrdiff_t distance) {
        const std::uint8_t* neighbour = pixel + distance;
        // Only colour is copied and alpha stays 0, so a pixel filled here lends nothing on and the
        // colour spreads by one pixel. Of several neighbours the last one asked wins.
        if (neighbour[alpha] != 0) std::copy_n(neighbour, alpha, pixel);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, pixel += channels) {
            if (pixel[alpha] != 0) continue;
            if (x > 0) borrow(-step);
            if (x + 1 < width) borrow(step);
            if (y > 0) borrow(-row);
            if (y + 1 < height) borrow(row);
        }
    }
}

Image Texture::takePixels() const {
    if (!makeAgain_) return image_;
    // The first call moves the pixels out and leaves the image empty, which tells later calls to
    // make them again. Without `makeAgain_` each call gets a copy.
    return image_.rgba.empty() ? makeAgain_() : std::exchange(image_, {});
}

}  // namespace fox
