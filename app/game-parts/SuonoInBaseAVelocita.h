#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// Makes a looping sound swell with the distance that a node covers in each frame.
class SuonoInBaseAVelocita : public Component {
public:
    /// The node's own by default, set to loop.
    Ref<AudioPlayer> myAudioSource;
    /// The node itself by default.
    Ref<Node> target;
    /// World units a frame that count as full speed; more makes the sound quieter for the same speed.
    float deltaPosizioneMassimo = 2;
    /// The volume at full speed, from 0 to 1.
    float modificatoreVolume = 1;
    /// The share a second of the way to the volume and pitch that the speed asks for; more follows the speed
    /// quicker.
    float velocitaLerp = 10;
    /// Drives the pitch too: `pitchIniziale` at rest, and `modificatorePitch` more at full speed.
    bool pitch = false;
    float pitchIniziale = 0.1F;
    float modificatorePitch = 1;

    Vec3 oldPosizione;
    Vec3 posizione;
    float deltaTime = 0;
    /// The target did not move in the previous frame.
    bool fermo = true;

    void onAttach() override;
    void onCreate() override;
    void onFrame() override;
};

}  // namespace brenvale
