#pragma once

#include <vector>

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "engine/scene/Node.h"

namespace brenvale::minigolf {

/// One track: the obstacles that stand between the two ends while it is in play, and the release point from
/// which blue's shot drops straight into the hole.
class PistaMinigolf : public Component {
public:
    /// Where the computer lets go for a perfect shot from blue's end.
    Ref<Node> posizioneLancioCpuPerfetto;
    std::vector<Ref<Transizione>> listaOstacoli;

    /// Every obstacle appears.
    void Entra() const;
    /// Every obstacle disappears and is switched off.
    void Esci() const;

    /// Shows or hides every obstacle at once, without their animations. For laying out a track.
    void AttivaOstacoliEditor() const;
    void DisattivaOstacoliEditor() const;
};

}  // namespace brenvale::minigolf
