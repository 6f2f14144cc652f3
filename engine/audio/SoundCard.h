#pragma once

#include <cstdint>
#include <memory>

namespace brenvale {

class Mixer;

/// Plays the current world's sound on the default output. If there is none it warns once and does nothing
/// more, and the game runs silent.
class SoundCard {
public:
    SoundCard();
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    bool isOpen() const { return device_ != 0; }

    /// While suspended nothing is heard and no sound moves on.
    void setSuspended(bool suspended) const;

private:
    std::shared_ptr<Mixer> mixer_;
    bool started_ = false;
    std::uint32_t device_ = 0;
};

}  // namespace brenvale
