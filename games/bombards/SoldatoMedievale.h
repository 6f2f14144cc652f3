#pragma once

#include <vector>

#include "VelmoFramework/Scripts/tween/Tween.h"
#include "app/match/Giocatore.h"
#include "engine/animation/StateMachine.h"
#include "engine/content/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale::bombards {

class Bombarda;

/// One pooled soldier, who walks straight across the field to the enemy castle and strikes it until the end
/// of the match or a ball.
class SoldatoMedievale : public Component {
public:
    enum class StatoSoldato { isCamminando = 0, isAttaccando = 1, isEsplodendo = 2 };

    // Set by the tree.
    /// Its poses: walking, striking (whose loop raises `Attacca` at each blow) and exploding.
    Ref<StateMachine> animatore;
    /// Its shadow, placed at the spawn point plus the offset, in world units.
    Ref<Node> ombra;
    Vec2 offsetOmbra;
    /// Tinted with the side colour on the first use.
    std::vector<Ref<SpriteRenderer>> spriteDaColorare;
    /// The helmet, which shows one of `spriteElmi` three times in four.
    Ref<SpriteRenderer> elmo;
    std::vector<Sprite> spriteElmi;

    // The state of the soldier.
    /// The side it fights for.
    Giocatore giocatore = Giocatore::ROSSO;
    /// Its own side's bombard.
    Ref<Bombarda> bombarda;
    StatoSoldato stato = StatoSoldato::isCamminando;
    TweenRef tweenCamminata;
    bool colorato = false;

    void Inizializza(Vec3 posizione, Vec3 arrivo, Ref<Bombarda> propria);
    void CambiaStato(StatoSoldato nuovo);
    void ArrivatoAlCastello();
    void Esplodi(Vec3 posizione);
    /// A blow of the striking clip.
    void Attacca();
};

}  // namespace brenvale::bombards
