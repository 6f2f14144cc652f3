#pragma once

#include <vector>

#include "VelmoFramework/Scripts/input/Tocco.h"
#include "engine/scene/Node.h"

namespace brenvale {

class Body3D;
class Camera;

/// Keeps a record of the 3D bodies that fingers hold; it moves none of them. Bind its handlers to a
/// Touchable.
class DragRigidbody : public Component {
public:
    struct OggettoPreso {
        ToccoRef toccoAssociato;
        Ref<Body3D> rigidbodyAssociato;
        float distanzaDallaTelecamera = 0;
        /// The world point under the finger, at that distance.
        Vec3 posizioneViewportIniziale;
        Vec3 posizioneIniziale;
    };

    /// How far from the camera a press finds a body, in world units.
    float distanzaRaggio = 100;
    LayerMask layerMask;
    /// A press is taken while no more than this many bodies are held.
    int tocchiMassimi = 5;
    int numeroOggettiPresi = 0;
    Ref<Camera> telecamera;
    std::vector<OggettoPreso> listaOggettiPresi;

    void OnPress(const Tocco& tocco);
    void OnKeep(const Tocco& /*tocco*/) {}
    void OnRelease(const Tocco& tocco);

    void onFirstFrame() override;
};

}  // namespace brenvale
