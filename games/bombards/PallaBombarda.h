#pragma once

#include <string>
#include <vector>

#include "VelmoFramework/Scripts/tween/Tween.h"
#include "engine/content/AudioClip.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"

namespace brenvale::bombards {

class Bombarda;

/// One pooled cannon ball. It flies from the muzzle to its landing point, growing as it rises and falls,
/// and blows the enemy soldiers near the landing point to dust.
class PallaBombarda : public Component {
public:
    // Set by the tree.
    /// Its shadow, which slides away from it in flight and back as it lands.
    Ref<Node> ombra;
    /// World units round the landing point in which enemy soldiers are blown up. More forgives a worse aim.
    float raggioImpatto = 1;
    /// The shadow's offset along world right at launch and at landing, in world units.
    float offsetOmbraIniziale = 1;
    float offsetOmbraFinale = 0;
    /// Plays at the landing.
    Ref<ParticleEmitter> particellaEsplosione;
    /// The name of the soldiers' physics layer.
    std::string layerSoldati;
    /// On only during the flight.
    Ref<Collider2D> colliderInAria;
    /// Heard at the landing.
    AudioClip suonoMassoRotto;
    Ref<TrailRenderer> trail;

    // The state of the flight.
    /// Its bombard, kept from the first launch.
    Ref<Bombarda> bombarda;
    TweenRef tweenLancio;
    TweenRef tweenScala;
    TweenRef tweenOmbra;
    /// What the landing found, at most 10; made on the ball's first frame.
    std::vector<Ref<Collider2D>> colliderColpitiAllImpatto;
    float offsetOmbra = 0;
    bool isLanciando = false;

    /// How many colliders one landing may take.
    static constexpr int kMassimoColpiti = 10;

    void Lancia(Vec3 partenza, Vec3 arrivo, float tempo, Ref<Bombarda> lanciatore);
    void SvuotaColliderColpitiAllImpatto() { colliderColpitiAllImpatto.clear(); }

    void onFirstFrame() override { colliderColpitiAllImpatto.reserve(kMassimoColpiti); }
    void onLateFrame() override;

private:
    Routine Volo(float tempo);
    void Impatto();
};

}  // namespace brenvale::bombards
