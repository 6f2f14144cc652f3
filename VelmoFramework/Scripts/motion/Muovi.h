#pragma once

#include "VelmoFramework/Scripts/motion/AnimatoreCiclico.h"
#include "engine/math/Vec3.h"

namespace brenvale {

class UiRect;

/// Moves its node to and fro. The usual curve is the wave, which goes as far back as it goes forward; use
/// `CurvaAndataRitorno` to go out and home only.
class Muovi : public AnimatoreCiclico {
public:
    enum class TipoMovimento { Vector3, Transform };

    /// By `vettoreMovimento` from the start, or between two markers.
    TipoMovimento tipoMovimento = TipoMovimento::Vector3;
    /// In the parent's space. An interface node always moves its anchored position.
    bool isLocale = false;
    /// The displacement at curve value 1.
    Vec3 vettoreMovimento;
    /// The markers for curve values 0 and 1, which are followed if they move.
    Ref<Node> posizioneIniziale;
    Ref<Node> posizioneFinale;

    Muovi() : AnimatoreCiclico(5, CurvaOnda()) {}

    void onFirstFrame() override;
    void onFrame() override;

private:
    void ApplicaPosa(float valore) override;
    void ApplicaRiposo(float /*valore*/) override { ApplicaPosa(0); }

    Vec3 posizioneInizialeVettore_;
    Vec2 posizioneInizialeVettoreAnchored_;
    Ref<UiRect> rectTrans_;
};

}  // namespace brenvale
