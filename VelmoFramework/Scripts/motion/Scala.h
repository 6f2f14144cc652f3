#pragma once

#include "VelmoFramework/Scripts/motion/AnimatoreCiclico.h"
#include "engine/math/Vec3.h"

namespace brenvale {

/// Pulses its node's local scale.
class Scala : public AnimatoreCiclico {
public:
    enum class TipoScala { Assoluta, Relativa };

    /// The scale at curve value 1, or with `Relativa` the factors of the start scale.
    Vec3 scalaFinale{1.1F, 1.1F, 1.1F};
    TipoScala tipoScala = TipoScala::Assoluta;
    /// Catches up in jumps, every `frequenzaAggiornamento` real seconds.
    bool dontRunEveryFrame = false;
    float frequenzaAggiornamento = 0.5F;

    Scala() : AnimatoreCiclico(5, CurvaAndataRitorno()) {}

    /// Needed after changing `scalaFinale` or `tipoScala` past the first frame.
    void CalcolaScalaFinale();

    void onFirstFrame() override;
    void onFrame() override;

private:
    bool IsOraDiAggiornare();
    void ApplicaPosa(float valore) override { ApplicaRiposo(clamp01(valore)); }
    void ApplicaRiposo(float valore) override;

    Vec3 scalaIniziale_;
    Vec3 scalaFinaleCalcolata_;
    float tempoAccumulato_ = 0;
    float timerAggiornamento_ = 0;
};

namespace ScalaExtensionMethod {

/// One cycle of the node's Scala, if it has one.
void ScalaOneShot(Ref<Node> oggetto);

}  // namespace ScalaExtensionMethod

}  // namespace brenvale
