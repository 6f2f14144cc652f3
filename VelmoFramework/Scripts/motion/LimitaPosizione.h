#pragma once

#include "VelmoFramework/Scripts/foundations/Enumerazioni.h"
#include "engine/scene/Component.h"

namespace brenvale {

/// Keeps chosen world coordinates of a node within bounds. Where they cross, the minimum wins.
class LimitaPosizione : public Component {
public:
    bool isAttivo = true;
    TipoUpdate tipoUpdate = TipoUpdate::FineFrame;

    bool limitaMassimaX = false;
    float limiteMassimoX = 0;
    bool limitaMinimaX = false;
    float limiteMinimoX = 0;

    bool limitaMassimaY = false;
    float limiteMassimoY = 0;
    bool limitaMinimaY = false;
    float limiteMinimoY = 0;

    bool limitaMassimaZ = false;
    float limiteMassimoZ = 0;
    bool limitaMinimaZ = false;
    float limiteMinimoZ = 0;

    /// Its own node when empty.
    Ref<Node> myTransform;

    void Limita();

    void onPhysicsStep() override { LimitaIn(TipoUpdate::PassoFisico); }
    void onFrame() override { LimitaIn(TipoUpdate::OgniFrame); }
    void onLateFrame() override { LimitaIn(TipoUpdate::FineFrame); }

private:
    void LimitaIn(TipoUpdate passo);
};

}  // namespace brenvale
