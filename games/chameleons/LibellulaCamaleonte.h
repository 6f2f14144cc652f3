#pragma once

#include "VelmoFramework/Scripts/foundations/Box.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "engine/scene/Node.h"

namespace brenvale::chameleons {

class ControllerCamaleonti;

/// The dragonfly, flown by a stick inside its area and turned the way it heads. Against the computer it
/// flies for blue on headings drawn at random.
class LibellulaCamaleonte : public Component {
public:
    // Set by the tree.
    /// World units per second at full stick. Larger is harder to catch.
    float velocita = 0;
    /// World units: a tongue that ends nearer than this eats it. Larger makes catching easier.
    float raggio = 0;
    /// How the body appears and disappears.
    Ref<Transizione> transizione;
    Ref<ControllerCamaleonti> controller;
    /// The area that bounds its position, z included.
    Box areaMovimento;
    /// Its shadow, which takes the body's rotation.
    Ref<Node> ombra;
    /// The body, turned the way it heads.
    Ref<Node> mesh;
    /// While false the chameleon's eyes rest and the computer neither flies nor licks.
    bool isAttiva = true;

    // The state of the dragonfly.
    /// Seconds since the computer last chose a heading.
    float timerFrequenzaCPU = 0;
    /// The position that the last move asked for.
    Vec3 posizioneWanted;
    /// The last heading, as applied: up to 1 long.
    Vec2 direzioneMovimento;

    /// Flies by `direzione`, up to 1 long, for one frame. Bound to both sticks.
    void OnMuovi(Vec2 direzione);
    /// Back to the middle of the world, and in sight.
    void TornaAlCentro();

    void onFirstFrame() override;
    void onFrame() override;
    void onLateFrame() override;
};

}  // namespace brenvale::chameleons
