#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"

namespace brenvale::minigolf {

/// A gust across the course: leaves blowing and its sound. It pushes nothing.
class VentoMinigolf : public Component {
public:
    /// Leaves a second while the wind blows.
    static constexpr float kParticelleAlSecondo = 10;
    /// Seconds for the sound to swell or die away.
    static constexpr float kTempoVolume = 1;
    /// Degrees about z that the gust may blow at, besides straight.
    static constexpr float kAngoloVento = 25;

    /// The streaks that show the wind, and its sound, which fades in and out with it.
    Ref<ParticleEmitter> particellaVento;
    Ref<AudioPlayer> suonoVento;

    /// Turns the gust straight, or 25 degrees either way.
    void MettiRotazioneCaso();
    void AccendiVento() const;
    void SpegniVento() const;
};

}  // namespace brenvale::minigolf
