#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/content/AtlasPage.h"

/// The files that the baker writes and the engine reads. They are little-endian, like every target.
namespace brenvale::baked {

inline constexpr int kMaxPageSide = 4096;
inline constexpr const char* kIndexFile = "art.index";

inline std::string pageFile(int page) {
    return "art" + std::to_string(page) + ".page";
}

/// One line of a folder's index.
struct IndexEntry {
    std::string name;
    int page = 0;
    /// World units.
    float width = 0, height = 0;
    /// Fractions of the size, from the lower left corner.
    float pivotX = 0.5f, pivotY = 0.5f;
    /// World units.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    float uLeft = 0, vBottom = 1, uRight = 1, vTop = 0;
    bool opaque = false;
    bool tiles = false;
    /// The part that lets nothing through, in fractions of the size from the lower left corner.
    float coreLeft = 0, coreBottom = 0, coreRight = 0, coreTop = 0;
};

std::string encodeEntry(const IndexEntry& entry);
std::optional<IndexEntry> decodeEntry(const std::string& line);

/// Run-length coding: flat-coloured art shrinks well with it, and it unpacks at the speed of memory.
std::string encodePixels(const Pixels& pixels);
std::optional<Pixels> decodePixels(std::string_view bytes);

/// Unpacks coded pixels a part at a time.
class PixelDecoder {
public:
    /// None when the header is damaged. The bytes must outlive the decoder.
    static std::optional<PixelDecoder> open(std::string_view bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Fills `out` with the next pixels. False when the bytes are damaged or run out.
    bool read(std::span<std::uint8_t> out);

private:
    bool startPacket();

    std::string_view bytes_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::size_t leftInPicture_ = 0;  // Pixels that no packet has claimed yet.
    std::size_t leftInPacket_ = 0;
    bool isRun_ = false;
};

/// A 16-bit WAV file with the plain 44-byte header, so that sound tools can read what was baked.
struct Wave {
    std::span<const std::int16_t> data;
    int channels = 1;
    int sampleRate = 0;
};

std::string encodeWave(const Wave& wave);
/// The result points into `bytes`.
std::optional<Wave> decodeWave(std::string_view bytes);

}  // namespace brenvale::baked
