/*
 * Converts index entries, pixels and sounds to and from the bytes of the baked files. Each picture
 * is a width and a height followed by packets, where a packet is a count and then either one
 * repeated pixel or that many plain ones. PixelDecoder unpacks these in order across calls of any
 * number of pixels, and decodePixels uses it to fill a whole picture. Damaged input is reported by
 * an empty result or false, not by an exception.
 */
#include "engine/content/internal/BakedFormat.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <locale>
#include <sstream>

namespace brenvale::baked {
namespace {

// Numbers and the wave header are copied byte for byte, so the layout in memory must be the layout
// in the file.
static_assert(std::endian::native == std::endian::little);

constexpr std::size_t kPixelSize = 4;
/// Set in a packet's count when one pixel follows and repeats; otherwise that many pixels follow.
constexpr std::uint32_t kRunFlag = 0x80000000;
/// Shorter runs cost more as packets than as plain pixels.
constexpr std::size_t kShortestRun = 4;

// The defaults are the parts that are the same in each file written; encodeWave sets those that
// start at 0.
struct WaveHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t restSize = 0;
    char format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataSize = 0;
};
static_assert(sizeof(WaveHeader) == 44);

template <class T>
void append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Copies instead of casting, as the bytes may not be aligned for T. When too few are left, both
// arguments stay as they were.
template <class T>
bool take(std::string_view& bytes, T& value) {
    if (bytes.size() < sizeof value) return false;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    return true;
}

// Writing and reading share this one list, so the order of the fields cannot differ between them.
// Changing it makes existing index files unreadable.
void forEachField(auto& e, auto visit) {
    visit(e.name, e.page, e.width, e.height, e.pivotX, e.pivotY, e.borderLeft, e.borderBottom, e.borderRight,
          e.borderTop, e.uLeft, e.vBottom, e.uRight, e.vTop, e.opaque, e.tiles, e.coreLeft, e.coreBottom,
          e.coreRight, e.coreTop);
}

// Counts how often the first pixel occurs in a row. `rest` must hold at least one whole pixel, and
// the result is at least 1.
std::size_t runLength(std::span<const std::uint8_t> rest) {
    std::size_t end = kPixelSize;
    while (end < rest.size() && std::memcmp(rest.data(), &rest[end], kPixelSize) == 0) end += kPixelSize;
    return end / kPixelSize;
}

// Counts the pixels before the next run worth a packet of its own: for A A B C C C C it gives 3,
// as the pair of A is too short.
std::size_t lengthBeforeNextRun(std::span<const std::uint8_t> rest) {
    std::size_t end = 0;
    while (end < rest.size() && runLength(rest.subspan(end)) < kShortestRun) end += kPixelSize;
    return end / kPixelSize;
}

}  // namespace

std::string encodeEntry(const IndexEntry& entry) {
    std::ostringstream line;
    line.imbue(std::locale::classic());
    // Nine significant digits are enough to bring a float back exactly.
    line.precision(9);
    // A space ends each field, so a name must not contain white space.
    forEachField(entry, [&](const auto&... field) { ((line << field << ' '), ...); });
    return line.str();
}

std::optional<IndexEntry> decodeEntry(const std::string& line) {
    std::istringstream fields(line);
    fields.imbue(std::locale::classic());
    IndexEntry entry;
    forEachField(entry, [&](auto&... field) { (fields >> ... >> field); });
    // A stream that has failed stays failed, so one check at the end covers all fields.
    if (!fields) return std::nullopt;
    return entry;
}

// Six equal pixels and then two different ones become a run packet of 4 + 4 bytes and a plain
// packet of 4 + 8, so 20 bytes instead of 32, after 8 bytes for the size.
std::string encodePixels(const Pixels& pixels) {
    std::string bytes;
    append<std::int32_t>(bytes, pixels.width);
    append<std::int32_t>(bytes, pixels.height);
    for (std::span<const std::uint8_t> rest = pixels.rgba; !rest.empty();) {
        const std::size_t run = runLength(rest);
        const bool repeats = run >= kShortestRun;
        // The plain count is at least 1, since a short run starts here, so the loop always moves
        // on.
        const std::size_t count = repeats ? run : lengthBeforeNextRun(rest);
        append(bytes, static_cast<std::uint32_t>(repeats ? count | kRunFlag : count));
        bytes.append(reinterpret_cast<const char*>(rest.data()), (repeats ? 1 : count) * kPixelSize);
        rest = rest.subspan(count * kPixelSize);
    }
    return bytes;
}

std::optional<Pixels> decodePixels(std::string_view bytes) {
    std::optional<PixelDecoder> decoder = PixelDecoder::open(bytes);
    if (!decoder) return std::nullopt;
    Pixels pixels{decoder->width(), decoder->height(), {}};
    // The sides were checked by open, which bounds this allocation however damaged the file is.
    pixels.rgba.resize(kPixelSize * pixels.width * pixels.height);
    return decoder->read(pixels.rgba) ? std::optional(std::move(pixels)) : std::nullopt;
}

std::optional<PixelDecoder> PixelDecoder::open(std::string_view bytes) {
    PixelDecoder decoder;
    if (!take(bytes, decoder.width_) || !take(bytes, decoder.height_)) return std::nullopt;
    // Testing the shorter side against 1 and the longer against the limit covers both sides,
    // whichever is which.
    const auto [shorter, longer] = std::minmax(decoder.width_, decoder.height_);
    if (shorter < 1 || longer > kMaxPageSide) return std::nullopt;
    decoder.bytes_ = bytes;
    decoder.leftInPicture_ = static_cast<std::size_t>(shorter) * longer;
    return decoder;
}

// May stop in the middle of a packet and go on from there in the next call. The size of `out` must
// be a multiple of four bytes.
bool PixelDecoder::read(std::span<std::uint8_t> out) {
    while (!out.empty()) {
        if (leftInPacket_ == 0 && !startPacket()) return false;
        const std::size_t size = std::min(leftInPacket_ * kPixelSize, out.size());
        const std::size_t stored = isRun_ ? kPixelSize : size;
        if (bytes_.size() < stored) return false;
        std::memcpy(out.data(), bytes_.data(), stored);
        // Fills a run by copying what is already there, doubling it each time: ten pixels grow
        // from 4 bytes to 8, 16, 32 and 40. Plain packets skip this, as they are complete after
        // the first copy.
        for (std::size_t done = stored; done < size; done *= 2)
            std::memcpy(&out[done], out.data(), std::min(done, size - done));
        leftInPacket_ -= size / kPixelSize;
        // A run that `out` cuts short keeps its pixel in place, because the next call needs it
        // again.
        if (!isRun_ || leftInPacket_ == 0) bytes_.remove_prefix(stored);
        out = out.subspan(size);
    }
    return true;
}

bool PixelDecoder::startPacket() {
    std::uint32_t header = 0;
    if (!take(bytes_, header)) return false;
    isRun_ = (header & kRunFlag) != 0;
    leftInPacket_ = header & ~kRunFlag;
    // An empty packet would make no progress, and one that claims more pixels than the picture has
    // left is damage. Reading past the end of the picture therefore fails too.
    if (leftInPacket_ == 0 || leftInPacket_ > leftInPicture_) return false;
    leftInPicture_ -= leftInPacket_;
    return true;
}

std::string encodeWave(const Wave& wave) {
    WaveHeader header;
    header.channels = static_cast<std::uint16_t>(wave.channels);
    header.sampleRate = static_cast<std::uint32_t>(wave.sampleRate);
    header.bytesPerFrame = static_cast<std::uint16_t>(wave.channels * sizeof(std::int16_t));
    header.bytesPerSecond = header.sampleRate * header.bytesPerFrame;
    header.dataSize = static_cast<std::uint32_t>(wave.data.size_bytes());
    // This size counts what follows the field itself, so 8 of the 44 header bytes are left out:
    // 100 bytes of sound give 136.
    header.restSize = header.dataSize + sizeof header - offsetof(WaveHeader, format);
    std::string bytes;
    append(bytes, header);
    return bytes.append(reinterpret_cast<const char*>(wave.data.data()), wave.data.size_bytes());
}

std::optional<Wave> decodeWave(std::string_view bytes) {
    WaveHeader header;
    // Once the header is taken, `bytes` holds just the sound, whose size must match exactly. A
    // file cut short is refused, and so is one with something after the sound.
    if (!bytes.starts_with("RIFF") || !take(bytes, header) || header.dataSize != bytes.size())
        return std::nullopt;
    if (header.channels < 1 || header.channels > 2 || header.sampleRate == 0) return std::nullopt;
    return Wave{{reinterpret_cast<const std::int16_t*>(bytes.data()), bytes.size() / sizeof(std::int16_t)},
                header.channels,
                static_cast<int>(header.sampleRate)};
}

}  // namespace brenvale::baked
