#pragma once

#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"

namespace brenvale {

/// One impulse of a Shaker.
class OneShotShake {
public:
    static constexpr float kIntensita = 0.5F;
    static constexpr float kTempo = 0.15F;

    /// At curve value 1.
    float intensita = kIntensita;
    /// Its life, in scaled seconds.
    float tempo = kTempo;
    Curve curva = CurvaAnimazione::Logaritmica();

    OneShotShake() = default;
    OneShotShake(float forza, float durata, Curve andamento);
    /// A new impulse with the other one's settings, at the start of its life.
    OneShotShake(const OneShotShake& oneShotDiRiferimento);
    OneShotShake& operator=(const OneShotShake&) = default;

    /// It ends in the step after the one that completes its life.
    void AvanzaImpulso();
    float GetIntensitaCorrente() const { return intensitaCorrente_; }
    float GetLifeTime() const { return timerLifeTime_; }
    bool IsTerminato() const { return terminato_; }

private:
    float intensitaCorrente_ = 0;
    float timerLifeTime_ = 0;
    bool terminato_ = false;
};

}  // namespace brenvale
