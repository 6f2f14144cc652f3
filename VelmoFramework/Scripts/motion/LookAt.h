#pragma once

#include "VelmoFramework/Scripts/foundations/Enumerazioni.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace brenvale {

/// Points one of its node's axes at a target, late in each frame. Any roll of the node is lost.
class LookAt : public Component {
public:
    /// The main camera becomes the target on the first frame.
    bool guardaCamera = false;
    Ref<Node> target;
    /// Points the axis the way the target faces, not at it.
    bool allineaAsseTarget = false;
    /// The axis that is pointed.
    Asse asseLocalUp = Asse::Z;
    bool soloOnStart = false;
    bool invertiAsse = false;
    /// World coordinates in which the target counts as level with the node.
    bool x = false;
    bool y = false;
    bool z = false;

    void PrendiReferences();
    void Look();

    void onFirstFrame() override;
    void onLateFrame() override;

private:
    Vec3 VersoIlTarget() const;
    void PuntaAsse(Vec3 direzione) const;

    Ref<Node> myTrans_;
};

}  // namespace brenvale
