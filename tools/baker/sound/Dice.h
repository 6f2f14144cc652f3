#pragma once

#include <cstdint>
#include <random>

namespace brenvale::baker {

/// Seeded randomness that is the same with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(engine_()) / std::mt19937::max();
    }

private:
    std::mt19937 engine_;
};

}  // namespace brenvale::baker
