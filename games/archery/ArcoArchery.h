#pragma once

#include <vector>

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "VelmoFramework/Scripts/input/Touchable.h"
#include "VelmoFramework/Scripts/tween/Tween.h"
#include "engine/content/AudioClip.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "games/archery/ControllerArchery.h"

namespace brenvale::archery {

class FrecciaArchery;

/// One side's bow and quiver. A finger on its touch area pulls the string back and turns the bow away from
/// itself; lifting it shoots. The computer's bow aims at a target and shoots by itself.
class ArcoArchery : public Component {
public:
    /// The side that draws it.
    Giocatore giocatore = Giocatore::ROSSO;
    /// Seconds that every arrow flies; longer is slower.
    float velocitaThrow = 10;
    /// The computer's turning rate, per second: the share of the way to its aim turned in a frame is this
    /// times the frame's length. Higher turns faster.
    float velocitaLerpRotazione = 10;
    /// The same for a player's bow.
    float lerpRotazione = 5;
    /// The pivot that turns; the nocked arrow is its child.
    Ref<Node> arco;
    /// The point from which the finger's offset is measured.
    Ref<Node> centro;
    /// A child of arco, put where the finger went down.
    Ref<Node> posizioneToccoIniziale;
    /// Draw, from 0 to 1, per world unit that the finger has pulled back. 0 never draws the string.
    float sensibilitaCaricamento = 0;
    /// World units that the string's middle moves back at full draw.
    float tensioneMassimaCorda = 1.5F;
    /// Real seconds from taking an arrow out of the quiver to having it on the string.
    float secondiCooldown = 0.5F;
    /// Arrows left to shoot at this pattern.
    int munizioni = 3;
    /// The computer's shortest pause between shots, in seconds; a weaker computer waits up to 4 s more.
    float tempoCooldownCPU = 0.5F;
    Ref<ControllerArchery> controller;
    /// The string, through the three anchors.
    Ref<LineRenderer> corda;
    Ref<Node> ancoraCordaSinistra;
    /// Pulled back with the draw.
    Ref<Node> ancoraCordaCentrale;
    Ref<Node> ancoraCordaDestra;
    Ref<SpriteRenderer> spriteSinistro;
    Ref<SpriteRenderer> spriteDestro;
    Ref<SpriteRenderer> faretra;
    /// The arrows that fly, and those that stand in the quiver.
    Ref<PoolSystem> poolFrecce;
    Ref<PoolSystem> poolFrecceFaretra;
    /// Where a quiver's only arrow stands.
    Ref<Node> containerFrecceFaretra;
    /// The places and turns of the first and the last of several quiver arrows.
    Ref<Node> posizionePrimaFreccia;
    Ref<Node> posizioneUltimaFreccia;
    Ref<Touchable> triggerTouchable;
    std::vector<AudioClip> suonoFrecciaLanciata;
    /// A release with no arrow on the string.
    AudioClip suonoCordaVuota;
    /// The layers that the computer's ray reports: those of the targets, and of whatever stands behind them.
    LayerMask mascheraRaggioCPU = LayerMask::all();

    // Kept by the bow.

    /// Steered by the computer.
    bool CPU = false;
    /// 0 to 1: how far the string is drawn. It is only shown; every shot flies the same.
    float caricamento = 0;
    Ref<FrecciaArchery> frecciaIncoccata;
    float coordinataInizialeCordaCentrale = 0;
    float coordinataInizialeFreccia = 0.1F;
    bool isDitoDown = false;
    /// The finger that pressed the bow: the only one that draws and shoots it.
    int fingerId = 0;
    bool isSpawnandoFreccia = false;
    bool isRiempendoFaretra = false;
    TweenRef tweenRitornoCorda;
    /// Seconds until the computer may shoot.
    float timerCooldownCPU = 0;
    std::vector<Ref<Node>> listaFrecceFaretra;
    /// World units added to the x of the computer's next aim; never negative.
    float incertezza = 0;

    void ImpostaCPU();
    /// Lays out this pattern's arrows in the quiver, then calls `callback`; nothing while it is filling.
    void RiempiFaretra(Action callback);
    /// Every quiver arrow, and the one on the string, goes.
    void SvuotaFaretra();
    /// Takes the quiver's last arrow and nocks it; nothing while that is under way.
    void SpawnaFreccia();
    void LanciaFreccia();
    void FrecciaConclusa() const;
    void LasciaTouchable() const;
    /// Forward along the world's, up along the world's for red and down for blue.
    static Quat RotazioneGiocatore(Giocatore giocatore);
    void PoolInizializzato() {}
    /// Paints the limbs and the quiver in the side's colour.
    void ImpostaGiocatore() const;

    // The touch area's events.

    void OnPress(const Tocco& tocco);
    void OnKeep(const Tocco& tocco);
    void OnRelease(const Tocco& tocco);
    /// A cancelled finger lets the string go without a shot.
    void OnCancel(const Tocco& tocco);

    void onFirstFrame() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    Routine RoutineRiempiFaretra(Action callback);
    Routine RoutineSpawnaFreccia();
    void AvviaSpawnaFreccia();
    void TornaCorda();
    void GiraVerso(Vec3 mira, float rapidita) const;
    void TurnoCPU();
    bool IsInGioco() const;

    RoutineHandle spawnaFreccia_;
};

}  // namespace brenvale::archery
