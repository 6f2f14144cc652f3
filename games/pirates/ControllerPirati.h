#pragma once

#include <vector>

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"

namespace brenvale::pirates {

class NavePirata;

/// A cannonball defence duel. The cannons between the two ships fire more and more balls as the match goes
/// on; each side slides its ship's shield to send them back, and the side walls bounce them. A ball that
/// gets into a side's goal zone costs that side a life, and the side that runs out loses.
class ControllerPirati : public ControllerLivello {
public:
    // Set by the tree.
    /// Each side's starting lives, which are both scores. More makes a longer match.
    int vitaIniziale = 20;
    /// The camera's size in play and at the far point of the intro, in world units: half the height that
    /// a 9:16 screen shows. A narrower or wider screen shows the same field whole.
    float fovNormale = 10.27F;
    float fovLontano = 20;
    Ref<Camera> telecamera;
    /// The two ships, and the one that the computer steers: the blue one.
    Ref<NavePirata> naveRossa;
    Ref<NavePirata> naveBlu;
    Ref<NavePirata> scriptCPU;
    /// The cannonballs.
    Ref<PoolSystem> poolPalleCannone;
    /// The cannon mouths, at least one. A shot leaves along the mouth's forward axis.
    std::vector<Ref<Node>> bocchePalleCannone;
    /// The muzzle smoke.
    Ref<ParticleEmitter> particella;
    /// Seconds between shots. Less fills the sea with balls sooner.
    float ogniQuantiSecondiSpara = 1;
    /// The balls that may be in play at once: at the start, and its highest. More is harder to defend.
    int palleMassimeInGioco = 1;
    int palleMassimeInGiocoAlMassimo = 8;
    /// Seconds of play after which that limit grows by one. Less makes the match heat up sooner.
    float sogliaAumentoPalleInGioco = 5;
    /// Heard at a shot, and when a ball strikes a ship.
    AudioClip suonoCannone;
    AudioClip suonoColpito;

    // The state of the match.
    /// Seconds since the last shot, and since the limit last grew.
    float timerSparo = 0;
    float timerAumentoPalleInGioco = 0;
    /// Balls out of the pool.
    int palleInGioco = 0;

    void Avvio() override;
    void Inizializza() override;
    void onFrame() override;

    /// One shot, from a mouth drawn at random.
    void SputaPalla();
    /// A ball got into the side's goal zone.
    void Colpito(Giocatore giocatore);

    /// Sets the camera's size, as `fovNormale` gives it.
    void SetDimensione(float dimensione) const;

private:
    Routine Intro();
};

}  // namespace brenvale::pirates
