#pragma once

#include "VelmoFramework/Scripts/foundations/Enumerazioni.h"
#include "VelmoFramework/Scripts/motion/AnimatoreCiclico.h"
#include "engine/math/Quat.h"

namespace brenvale {

/// Swings its node about one local axis, on both sides of its start angle.
class Pendolo : public AnimatoreCiclico {
public:
    Asse asseRotazione = Asse::Z;
    /// Degrees at curve value 1.
    float angolo = 90;

    Pendolo() : AnimatoreCiclico(1, CurvaOnda()) {}

    void onFirstFrame() override;
    void onFrame() override;

private:
    void ApplicaPosa(float valore) override;

    Vec3 angoliIniziali_;
    /// The angles last written. Reading them back would flip the other two once x swings past a right angle.
    Vec3 angoliScritti_;
    Quat rotazioneScritta_;
};

}  // namespace brenvale
