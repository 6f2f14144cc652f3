#pragma once

#include "VelmoFramework/Scripts/foundations/Enumerazioni.h"
#include "VelmoFramework/Scripts/motion/AnimatoreCiclico.h"
#include "engine/math/Vec3.h"

namespace brenvale {

/// Spins its node steadily, or turns it about one axis as the curve says: a full turn at curve value 1.
class Rotazione : public AnimatoreCiclico {
public:
    enum class TipoRotazione { Lineare, Curva };

    /// `Lineare` has no cycle, so no `velocita`, rest or events.
    TipoRotazione tipoRotazione = TipoRotazione::Lineare;
    /// For `Curva`. Past the first frame a change takes effect with `Aggiorna`.
    Asse asseRotazione = Asse::Z;
    /// For `Lineare`: hundreds of degrees a second about each axis.
    Vec3 rotazione;
    /// For `Lineare`: about the node's own axes, not the world's.
    bool coordinateLocali = true;

    Rotazione();

    /// Only warns in `Lineare` mode.
    void PlayOneShot() override;
    void SetAsseRotazione(Asse asse) { asseRotazione = asse; }
    void Aggiorna();

    void onFirstFrame() override { Aggiorna(); }
    void onFrame() override;

private:
    void ApplicaPosa(float valore) override;

    Vec3 asse_;
};

}  // namespace brenvale
