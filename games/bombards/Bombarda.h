#pragma once

#include <vector>

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "VelmoFramework/Scripts/foundations/RandomizerNonRipete.h"
#include "VelmoFramework/Scripts/tween/Tween.h"
#include "app/match/Giocatore.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/content/AudioClip.h"
#include "engine/content/Sprite.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale {
class Pendolo;
class Shaker;
class SquashStretch;
}  // namespace brenvale

namespace brenvale::bombards {

class ControllerBombarda;

/// One side's castle and its cannon. The barrel swings on its own; holding the side's area stops it and
/// charges the shot, and letting go fires a ball along the barrel, as far up the field as the charge says.
/// The computer fires blue's at red's soldiers by itself.
class Bombarda : public Component {
public:
    // Set by the tree.
    /// The side.
    Giocatore giocatore = Giocatore::ROSSO;
    /// Charge gained a second held, from 0 to 1. More fills the cannon sooner.
    float velocitaRiempimentoCannone = 0.3F;
    /// Points sampled along the barrel's line. More places the landing finer.
    int risoluzioneRaycast = 45;
    /// A ball's flight time, in seconds. More gives the soldiers longer to walk out of the blast.
    float velocitaPalla = 0.5F;
    /// The length of the barrel's line, in world units. It must reach past the far edge.
    float lunghezzaRaggio = 15;
    /// World units from a sampled point within which an enemy soldier makes the computer fire. More makes it
    /// fire sooner and at worse chances.
    float raggioCircleCast = 1.5F;
    /// The side colours, given to the soldiers and to the dust.
    Color coloreRosso;
    Color coloreBlu;
    /// The barrel's trembling while charging, at charge 0 (x) and 1 (y), from 0 to 1.
    Vec2 intervalloShake{0, 0.2F};
    /// The charging sound's pitch at charge 0 (x) and 1 (y).
    Vec2 intervalloPitchCannone{0.8F, 1.6F};
    /// The castle's background, which flashes in `coloreDannoCastello` when the castle is hit.
    Ref<SpriteRenderer> sfondoCastello;
    Color coloreDannoCastello;
    /// The battlements, at least one, and the pictures of broken ones.
    std::vector<Ref<SpriteRenderer>> listaMerletti;
    std::vector<Sprite> spriteMerlettiRotti;
    /// The shot, a soldier turning to dust, and a soldier's blow on the castle.
    AudioClip suonoCannone;
    std::vector<AudioClip> suonoPuff;
    std::vector<AudioClip> suoniSpada;
    /// Shakes the barrel while it charges.
    Ref<Shaker> shakerCannone;
    Ref<ControllerBombarda> controller;
    /// The side's balls and soldiers, which make their copies themselves, and dust clouds, which
    /// `Inizializza` has made.
    Ref<PoolSystem> poolPalle;
    Ref<PoolSystem> poolSoldati;
    Ref<PoolSystem> poolPolverone;
    /// The dust cloud's particles, tinted with the side colour.
    Ref<ParticleEmitter> particellePolverone;
    /// The muzzle. Its up axis is the barrel's direction.
    Ref<Node> boccaCannone;
    /// The charging sound, heard only while charging.
    Ref<AudioPlayer> suonoCaricamento;
    /// The barrel's swing, and its squash and stretch.
    Ref<Pendolo> pendolo;
    Ref<SquashStretch> squash;

    // The state of the match.
    /// The computer fires this bombard.
    bool cpu = false;
    /// Charging, the charge from 0 to 1, and seconds held.
    bool premuto = false;
    float riempimentoCannone = 0;
    float timerPremuto = 0;
    /// A shot is under way; a computer shot is under way.
    bool isSparando = false;
    bool isSparandoCPU = false;
    /// The running flash, and the background's colour at the start.
    TweenRef tweenDanno;
    Color coloreSfondoCastelloIniziale;
    /// Draws the battlements to break.
    RandomizerNonRipete randomizerMerletti;

    /// The touch area's press and release.
    void OnPress() { Premi(); }
    void OnRelease() { Rilascia(); }
    void Premi();
    void Rilascia();

    void Inizializza();
    void SpawnaSoldato(Vec3 posizione);
    void Spara();
    Vec3 CalcolaPuntoDiArrivo() const;
    /// A blow on this castle.
    void PrendiDanno();
    /// A dust cloud at the position.
    void Polverone(Vec3 posizione);
    /// The first active soldier of the other side within `raggioCircleCast` of the point, in pool order.
    Ref<Node> SoldatoAvversarioTrovato(Vec3 punto) const;
    /// One of the other side's pooled soldiers.
    bool IsSoldatoAvversario(const Node& oggetto) const;

    /// The point `i` of the barrel's line.
    Vec3 PuntoRaggio(int indice) const;
    /// The y of this side's edge of the field, and of the far one.
    float BordoProprio() const;
    float BordoLontano() const;

    void onFrame() override;

private:
    Routine SequenzaSparo();
    Routine SparaCPU(float caricaNecessaria);
    void Carica();
    void MiraCPU();
};

}  // namespace brenvale::bombards
