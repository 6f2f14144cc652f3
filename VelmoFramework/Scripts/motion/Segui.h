#pragma once

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

namespace brenvale {

/// Follows a target, late in each frame, at the offset it had on its first frame. Its mesh and sprite are
/// hidden while the target is.
class Segui : public Component {
public:
    /// World coordinates that following leaves alone.
    struct AssiBloccate {
        bool x = false;
        bool y = false;
        bool z = false;

        bool IsSomethingBlocked() const { return x || y || z; }
    };

    Ref<Node> target;
    /// The share of the gap closed in a second; 0 snaps.
    float velocitaFollow = 0;
    /// A shadow leaves its parent, keeps the offset between the two local positions, and dies with its
    /// target.
    bool isShadow = false;
    AssiBloccate bloccaAssi;
    bool copiaRotazione = false;

    void SetRendererAttivo(bool val);
    /// One step towards a world position.
    void Posiziona(Vec3 posizione);

    void onFirstFrame() override;
    void onLateFrame() override;

private:
    Vec3 Meta() const;

    Quat rotazioneIniziale_;
    Vec3 localOffset_;
    Vec3 offset_;
    bool rendererDisattivato_ = false;
};

}  // namespace brenvale
