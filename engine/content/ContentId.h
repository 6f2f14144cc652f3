#pragma once

#include <cstdint>
#include <string_view>

namespace brenvale {

/// Names one baked picture or sound as "<folder>/<name>", for example "games/pool/cueBall". The text is
/// hashed at compile time, so comparing and looking up ids is cheap enough to do for every sprite drawn.
class ContentId {
public:
    constexpr ContentId() = default;
    /// `path` must outlive every copy of the id; in practice it is a literal.
    constexpr explicit ContentId(const char* path) : path_(path), key_(keyOf(path)) {}

    constexpr explicit operator bool() const { return key_ != 0; }
    constexpr bool operator==(const ContentId& other) const { return key_ == other.key_; }

    constexpr std::uint64_t key() const { return key_; }
    constexpr std::string_view path() const { return path_; }
    constexpr std::string_view folder() const { return path().substr(0, path().rfind('/')); }
    constexpr std::string_view name() const { return path().substr(path().rfind('/') + 1); }

    /// 64-bit FNV-1a.
    static constexpr std::uint64_t keyOf(std::string_view text) {
        std::uint64_t hash = 0xcbf29ce484222325;
        for (char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
        return hash;
    }

private:
    const char* path_ = "";
    std::uint64_t key_ = 0;
};

}  // namespace brenvale
