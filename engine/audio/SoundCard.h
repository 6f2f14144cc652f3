#pragma once

#include <cstdint>
#include <memory>

namespace brenvale {

class Mixer;

/// Plays the current world's sound on the default output. Sound is taken at once, and waits until `open`,
/// since opening the output can take a sound server tens of milliseconds that the first picture need not
/// wait for. If there is no output it warns once and does nothing more, and the game runs silent.
class SoundCard {
public:
    SoundCard();
    /// Opens the output, once: later calls do nothing.
    void open();
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    bool isOpen() const { return device_ != 0; }

    /// While suspended nothing is heard and no sound moves on.
    void setSuspended(bool suspended) const;

private:
    std::shared_ptr<Mixer> mixer_;
    bool tried_ = false;
    bool started_ = false;
    std::uint32_t device_ = 0;
};

}  // namespace brenvale
