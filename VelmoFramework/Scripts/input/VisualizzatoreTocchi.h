#pragma once

#include <vector>

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace brenvale {

/// Shows where the fingers are: a finger marker for one touch or the mouse, a halo each for several.
/// The markers are placed in pixels, so they belong on a canvas.
class VisualizzatoreTocchi : public Component {
public:
    int numeroDitaMassime = 10;
    /// The marker itself, used in place.
    Ref<Node> modelloDito;
    /// A template: a node made from a Tree.
    Ref<Node> modelloAlone;
    /// The finger marker's up axis points here.
    Ref<Node> targetDito;
    Ref<Node> containerAloni;

    // Kept by the component; read only.

    std::vector<Ref<Node>> listaAloni;
    int oldNumeroTocchi = 0;

    void CompariDito();
    void ScompariDito();
    void PosizionaDito(Vec3 posizione);
    /// At once, with no transition.
    void DisattivaAloni();

    void onFirstFrame() override;
    void onFrame() override;

private:
    void TrackMouse();
    void TrackOneFinger();
    void TrackSeveralFingers();
};

}  // namespace brenvale
