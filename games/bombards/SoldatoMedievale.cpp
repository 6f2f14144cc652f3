/*
 * Runs a soldier from its spawn to the enemy castle. `Inizializza` dresses it and starts a walk
 * whose end switches it to striking; from then on the blows call `Attacca`, which damages the
 * opposing castle. A ball ends it through `Esplodi` at any stage. Soldiers are reused, so
 * `Inizializza` separates what is done once, the bombard and the tint, from what is done at every
 * spawn.
 */
#include "games/bombards/SoldatoMedievale.h"

#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/math/Random.h"
#include "games/bombards/Bombarda.h"
#include "games/bombards/ControllerBombarda.h"
#include "games/bombards/layout.h"

namespace brenvale::bombards {
namespace {

/// The share of soldiers who wear no helmet.
constexpr float kSenzaElmo = 0.25F;
/// The helmet is a shade darker than the tint.
constexpr float kScuroElmo = 0.8F;

}  // namespace

void SoldatoMedievale::Inizializza(Vec3 posizione, Vec3 arrivo, Ref<Bombarda> propria) {
    ombra->setPosition(posizione + Vec3{offsetOmbra.x, offsetOmbra.y, 0});
    if (!bombarda) {
        bombarda = propria;
        giocatore = propria->giocatore;
    }

    // Drawn afresh at every spawn. An empty list leaves the soldier bareheaded.
    if (Random::range(0.0F, 1.0F) > kSenzaElmo && !spriteElmi.empty()) {
        elmo->setSprite(
            spriteElmi[static_cast<std::size_t>(Random::range(0, static_cast<int>(spriteElmi.size())))]);
    } else {
        // Takes off the helmet that an earlier use may have left.
        elmo->setSprite({});
    }

    // Must happen only once: the helmet's colour is multiplied by 0.8 in place, and a second pass
    // would bring it to 0.64.
    if (!colorato) {
        const Color tinta = IsBlu(propria->giocatore) ? propria->coloreBlu : propria->coloreRosso;
        for (const Ref<SpriteRenderer>& sprite : spriteDaColorare) sprite->setColor(tinta);
        // Read after the loop, so a helmet that is among the tinted sprites darkens the new tint
        // and not its old colour.
        const Color presente = elmo->color();
        elmo->setColor({presente.r * kScuroElmo, presente.g * kScuroElmo, presente.b * kScuroElmo, 1});
        colorato = true;
    }

    VelmoTween::Cancella(tweenCamminata);
    giocatore = propria->giocatore;
    // The walking time is taken now, so a later rise in pace does not speed up this soldier.
    tweenCamminata = VelmoTween::Muovi(node(), arrivo, propria->controller->velocitaSoldati);
    tweenCamminata->SetCurvaAnimazione(TipoCurvaAnimazione::Lineare).SetOnComplete([this] {
        ArrivatoAlCastello();
    });
    CambiaStato(StatoSoldato::isCamminando);
}

// Sets all three flags together, so exactly one pose is on after a change to any of the three
// states.
void SoldatoMedievale::CambiaStato(StatoSoldato nuovo) {
    stato = nuovo;
    animatore->setBool(Pose::kCammina, nuovo == StatoSoldato::isCamminando);
    animatore->setBool(Pose::kAttacca, nuovo == StatoSoldato::isAttaccando);
    animatore->setBool(Pose::kEsplode, nuovo == StatoSoldato::isEsplodendo);
}

void SoldatoMedievale::ArrivatoAlCastello() {
    CambiaStato(StatoSoldato::isAttaccando);
}

void SoldatoMedievale::Attacca() {
    // `bombarda` is the soldier's own side, so the castle that it strikes is found through the
    // controller.
    bombarda->controller->PrendiGiocatoreInverso(*bombarda)->PrendiDanno();
}

// The cloud rises where the soldier stood, not where the ball fell.
void SoldatoMedievale::Esplodi(Vec3 /*posizione*/) {
    // Without this the walk could still end and set an exploded soldier striking.
    VelmoTween::Cancella(tweenCamminata);
    bombarda->Polverone(node().position());
    node().setActive(false);
}

}  // namespace brenvale::bombards
