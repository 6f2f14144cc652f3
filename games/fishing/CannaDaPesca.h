#pragma once

#include <vector>

#include "VelmoFramework/Scripts/input/Tocco.h"
#include "VelmoFramework/Scripts/tween/CurvaBezier.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/math/Curve.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "games/fishing/ControllerFishing.h"
#include "games/fishing/layout.h"

namespace brenvale::fishing {

/// A side's rod: a swipe casts its hook, and a held finger reels it in. The computer casts at red's hook
/// while red is reeling, and reels straight back.
class CannaDaPesca : public Component {
public:
    /// The scale that the hook's picture is left at by a cast.
    static constexpr float kScalaAmo = 1.5F;

    /// The side that casts it, and whether the computer does.
    Giocatore giocatore = Giocatore::ROSSO;
    bool CPU = false;
    /// The seconds that the weakest computer waits between casts; more makes a lazier computer.
    float sogliaCPU = 0;
    /// A cast's length in world units, its easing and its duration in seconds; a longer cast reaches further,
    /// a longer duration makes it slower.
    float potenzaLancio = 0;
    Curve curvaAnimazioneLancio;
    float velocitaLancio = 0;
    /// The reeling speed, in world units a second; more brings a catch home sooner.
    float velocitaRitiro = 0;
    /// The share a second by which the reel's hum fades in or out; more makes it follow the finger quicker.
    float velocitaLerpSuonoMulinello = 10;
    Ref<ParticleEmitter> particellaScossa;
    AudioClip suonoShock;
    Ref<ControllerFishing> controller;
    /// Bound to nodes, of which the first is the rod's tip.
    CurvaBezier curvaFilo;
    Ref<LineRenderer> lineRenderer;
    Ref<Node> amo;
    /// The point that the computer reels towards.
    Ref<Node> bordoSchermo;
    Ref<ParticleEmitter> particelleSplash;
    Ref<ParticleEmitter> particelleMulinello;
    Ref<SpriteRenderer> spriteAmo;
    Ref<Node> rete;
    Ref<AudioPlayer> audioMulinello;
    std::vector<AudioClip> suonoLancio;
    std::vector<AudioClip> suonoSplash;

    /// It is casting, shaken by the jellyfish, or reeling in.
    bool isLanciando = false;
    bool isShocking = false;
    bool isRitirando = false;
    /// Seconds since the computer's last cast.
    float timerCPU = 0;
    /// Where the hook hangs at rest, to which it comes back.
    Vec3 posizioneAmoIniziale;

    void OnSwipe(const Tocco& tocco);
    void OnKeep(const Tocco& tocco);
    void OnRelease(const Tocco& /*tocco*/) { isRitirando = false; }

    void Lancia(Vec3 direzione);
    void LancioQuasiCompletato();
    void LancioCompletato() { isLanciando = false; }
    /// One frame of reeling: homewards, and a little towards the point's x.
    void Ritira(Vec3 punto);
    void Scossa();
    void Punto() const { controller->Punto(giocatore); }

    Vec3 Punta() const { return curvaFilo.puntoInizialeTransform->position(); }
    /// The hook's y is above that of its rest: out for red, and home for blue.
    bool IsAmoSopraIlRiposo() const { return amo->position().y > posizioneAmoIniziale.y; }

    void onFirstFrame() override;
    void onFrame() override;

private:
    void GiocaCPU();
    void AttendiIlRosso();
    void OrientaAmo() const;
    void AggiornaMulinello() const;
};

}  // namespace brenvale::fishing
