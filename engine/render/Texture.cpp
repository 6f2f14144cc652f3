#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/internal/Device.h"
#include "engine/render/internal/GpuTexture.h"

namespace brenvale {

static_assert(sizeof(Color32) == 4, "Pixels go to the device as they lie in memory.");

Texture::Texture(int width, int height, TextureFilter filter)
    : width_(std::max(1, width)), height_(std::max(1, height)), filter_(filter) {}

Texture::~Texture() = default;

void Texture::setPixels(std::span<const Color32> pixels) {
    setPixels(0, 0, width_, height_, pixels);
}

void Texture::setPixels(int x, int y, int width, int height, std::span<const Color32> pixels) {
    const bool fits =
        x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= width_ - x && height <= height_ - y;
    if (!fits || pixels.size() != static_cast<std::size_t>(width) * height) {
        throw std::invalid_argument("The pixels do not fit the texture");
    }
    pixels_.resize(static_cast<std::size_t>(width_) * height_, Color32{0, 0, 0, 0});
    for (int row = 0; row < height; ++row) {
        std::copy_n(pixels.begin() + row * width, width, pixels_.begin() + (y + row) * width_ + x);
    }
    firstStaleRow_ = firstStaleRow_ < endStaleRow_ ? std::min(firstStaleRow_, y) : y;
    endStaleRow_ = std::max(endStaleRow_, y + height);
}

GpuTexture& Texture::onDevice() const {
    Device::current();
    if (!onDevice_ || !onDevice_->isAlive()) {
        onDevice_ = std::make_unique<GpuTexture>(width_, height_, filter_,
                                                 pixels_.empty() ? nullptr : pixels_.data());
    } else if (firstStaleRow_ < endStaleRow_) {
        onDevice_->updateRows(pixels_.data(), firstStaleRow_, endStaleRow_);
    }
    firstStaleRow_ = endStaleRow_ = 0;
    return *onDevice_;
}

}  // namespace brenvale
