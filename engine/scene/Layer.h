#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

namespace brenvale {

/// One of 32 groups by which cameras, queries and collisions tell nodes apart. Nodes start on layer 0.
struct Layer {
    static constexpr int kCount = 32;

    int index = 0;

    /// Gives the layer a name for `find`, for the rest of the run.
    void setName(std::string_view name) const;
    static std::optional<Layer> find(std::string_view name);

    constexpr bool operator==(const Layer&) const = default;
};

inline constexpr Layer kDefaultLayer{0};

/// A set of layers, empty by default: `LayerMask(kWalls, kBalls)`.
class LayerMask {
public:
    constexpr LayerMask() = default;

    template <std::same_as<Layer>... More>
    constexpr LayerMask(Layer first, More... more) : bits_((bitOf(first) | ... | bitOf(more))) {}

    static constexpr LayerMask all() { return ~LayerMask(); }

    constexpr bool contains(Layer layer) const { return (bits_ & bitOf(layer)) != 0; }
    constexpr std::uint32_t bits() const { return bits_; }

    constexpr LayerMask operator~() const { return LayerMask(~bits_); }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits_ | other.bits_); }
    constexpr LayerMask operator&(LayerMask other) const { return LayerMask(bits_ & other.bits_); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    constexpr explicit LayerMask(std::uint32_t bits) : bits_(bits) {}

    static constexpr std::uint32_t bitOf(Layer layer) {
        return layer.index >= 0 && layer.index < Layer::kCount ? std::uint32_t{1} << layer.index : 0;
    }

    std::uint32_t bits_ = 0;
};

}  // namespace brenvale
