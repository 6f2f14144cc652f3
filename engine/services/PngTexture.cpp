/*
 * Loads PNG files into textures without making the main thread wait for the decoding. `load` reads
 * the header at once, so the texture has its size from the start, and leaves the pixels to another
 * thread. The world's Loader keeps the future of each job and, at the end of a frame, gives
 * finished pixels to their texture.
 */
#include "engine/services/PngTexture.h"

#include <png.h>

#include <cstdint>
#include <future>
#include <vector>

#include "engine/scene/World.h"
#include "engine/services/Files.h"

namespace brenvale {
namespace {

constexpr png_uint_32 kMaxSide = 4096;

// Rounds down: a red of 200 at alpha 128 becomes 200 * 128 / 255 = 100.
void premultiply(Color32& pixel) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = static_cast<std::uint8_t>(*channel * pixel.a / 255);
}

// Owns libpng's reading state, which a copy would free twice. `readHeader` must succeed before the
// sizes or `readPixels` are used.
class PngFile {
public:
    PngFile() { image_.version = PNG_IMAGE_VERSION; }
    ~PngFile() { png_image_free(&image_); }
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;

    // Refusing large sides here bounds what `readPixels` allocates, at most 4096 * 4096 pixels of
    // 4 bytes, or 64 MiB.
    bool readHeader(const std::string& path) {
        return Files::exists(path) && png_image_begin_read_from_file(&image_, path.c_str()) != 0 &&
               image_.width <= kMaxSide && image_.height <= kMaxSide;
    }

    int width() const { return static_cast<int>(image_.width); }
    int height() const { return static_cast<int>(image_.height); }

    /// Empty when the file is damaged.
    std::vector<Color32> readPixels() {
        image_.format = PNG_FORMAT_RGBA;
        std::vector<Color32> pixels(std::size_t{image_.width} * image_.height);
        if (png_image_finish_read(&image_, nullptr, pixels.data(), 0, nullptr) == 0) return {};
        for (Color32& pixel : pixels) premultiply(pixel);
        return pixels;
    }

private:
    png_image image_{};
};

void warnAbout(const std::string& path) {
    Log::warning("Cannot read the picture " + path);
}

}  // namespace

/// Hands decoded pixels to their textures, on the main thread.
class PngTexture::Loader final : public System {
public:
    struct Job {
        std::string path;
        std::shared_ptr<PngTexture> texture;
        std::future<std::vector<Color32>> pixels;
    };

    void add(Job job) { jobs_.push_back(std::move(job)); }

    void endFrame() override {
        for (Job& job : jobs_) {
            if (job.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) deliver(job);
        }
        // `get` leaves a future invalid, which marks the delivered jobs, failed ones included.
        std::erase_if(jobs_, [](const Job& job) { return !job.pixels.valid(); });
    }

private:
    static void deliver(Job& job) {
        const std::vector<Color32> pixels = job.pixels.get();
        // A PNG cannot have a side of 0, so an empty result means that decoding failed.
        job.texture->failed_ = pixels.empty();
        if (pixels.empty()) return warnAbout(job.path);
        job.texture->setPixels(pixels);
    }

    std::vector<Job> jobs_;
};

std::shared_ptr<const PngTexture> PngTexture::load(const std::string& path) {
    if (path.empty()) return nullptr;
    const auto file = std::make_shared<PngFile>();
    if (!file->readHeader(path)) {
        warnAbout(path);
        return nullptr;
    }
    auto texture = std::make_shared<PngTexture>(file->width(), file->height());
    // The thread shares ownership of the PngFile, which therefore outlives this call.
    world().system<Loader>().add({path, texture, std::async(std::launch::async, &PngFile::readPixels, file)});
    return texture;
}

}  // namespace brenvale
