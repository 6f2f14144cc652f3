#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/math/Vec3.h"

namespace brenvale {

/// Eases a looping sound's volume, and its pitch if asked, with how far a target moves in each frame.
/// It never starts or stops the player.
class SuonoVariaConVelocita : public Component {
public:
    /// While false the sound eases to its minimum.
    bool attivo = true;
    float volumeMinimo = 0;
    float volumeMassimo = 1;
    /// Per second.
    float velocitaLerp = 10;
    /// World units in one frame.
    float deltaPosizionePerVariazioneMassima = 2;
    bool pitch = false;
    float pitchMinimo = 0.8f;
    float pitchMassimo = 1.2f;
    /// At first the node's own player, added if need be and set to loop.
    Ref<AudioPlayer> audioSource;
    /// At first the node itself.
    Ref<Node> target;

    Vec3 oldPosizione;
    Vec3 posizione;
    float deltaTime = 0;
    /// The target did not move in the previous frame.
    bool fermo = true;

    /// Puts edited values back in order: no maximum is below its minimum.
    void Valida();

    void onAttach() override;
    void onCreate() override;
    void onFrame() override;

private:
    float Intensita() const;
};

}  // namespace brenvale
