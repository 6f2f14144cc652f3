/*
 * Runs the duel's rules: it brings in swords, scores hits and prompts the computer. CreaSpada
 * copies a side's model, makes the copy the current sword and opens it to fingers once it has slid
 * in. A released sword calls CreaSpada again, so the old one flies on alone while the references
 * already point at its successor.
 */
#include "games/swords/ControllerSpade.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/ValoriCasuali.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "engine/math/Random.h"
#include "games/swords/CPU_Spada.h"
#include "games/swords/Spada.h"
#include "games/swords/layout.h"

namespace brenvale::swords {
namespace {

/// Seconds after the start step before the first swords come, and that one takes to come in.
constexpr float kAttesaSpade = 0.5F;
constexpr float kTempoArrivo = 0.3F;
/// World units of the camera's jolts.
constexpr float kScossa = 0.5F;
/// Seconds of the camera's shake at a hit.
constexpr float kScossaBersaglio = 0.2F;
/// A red throw makes the computer throw at once when a draw from 0 to 1 is above this.
constexpr float kSogliaRisposta = 0.6F;
/// The swish's pitch spread.
constexpr float kVariazionePitch = 0.1F;
/// The burst at a hit, and its sorting order.
constexpr float kDimensioneColpo = 0.5F;
constexpr int kOrdineColpo = 10;

}  // namespace

void ControllerSpade::Avvio() {
    ControllerLivello::Avvio();
    SetControlliCPU(CPU);
    posizioneInizialeTelecamera = telecamera->localPosition();
    modelloSpadaRossa->setActive(false);
    modelloSpadaBlu->setActive(false);
    VelmoTween::DelayedCall(
        node(),
        [this] {
            CreaSpada(Giocatore::ROSSO);
            CreaSpada(Giocatore::BLU);
        },
        kAttesaSpade);
    // Runs before the first swords exist, since they come half a second later.
    if (CPU) scriptCPU->Inizializza();
}

void ControllerSpade::CreaSpada(Giocatore giocatore) {
    const bool rossa = IsRosso(giocatore);
    const Node& modello = *(rossa ? modelloSpadaRossa : modelloSpadaBlu);
    // Red starts at y -20 and slides to -13; blue goes from 20 to 13.
    Node& copia = modello.copy({0, rossa ? -kArrivalY : kArrivalY, 0}, Quat{}, containerSpade);
    (rossa ? spadaRossaObj : spadaBluObj) = copia;
    (rossa ? spadaRossa : spadaBlu) = copia.get<Spada>();
    // The model is hidden, so its copy has to be switched on.
    copia.setActive(true);
    if (!rossa && CPU) scriptCPU->NuovaSpada(*spadaBlu);
    VelmoTween::Muovi(copia, {0, rossa ? -kRestY : kRestY, 0}, kTempoArrivo)
        ->SetOnComplete(Ref<ControllerSpade>(this), [this, giocatore] {
            // Looked up on landing, not captured, so the side's sword of that moment is the one
            // opened and a missing one is skipped.
            const Ref<Spada>& attuale = IsRosso(giocatore) ? spadaRossa : spadaBlu;
            if (attuale) attuale->Inizializza();
        });
}

void ControllerSpade::OnKeep(const Tocco& tocco) {
    for (const Ref<Spada>& spada : {spadaRossa, spadaBlu})
        if (spada) spada->OnKeep(tocco);
}

void ControllerSpade::BersaglioColpito(Giocatore giocatore, const Node& bersaglio) {
    // A sword still in flight when the match is won can enter a target, but scores nothing.
    if (vinto) return;
    ScuotiCamera(kScossaBersaglio);
    Play(suonoBersaglio);
    const Vec3 posizione = bersaglio.position();
    const Vec3 versoOrigine = (Vec3{} - posizione).normalized();
    VFXManager::Instance()->Esplosione(TipoImpatto::Direzione, posizione, -bersaglio.forward(), versoOrigine,
                                       VFXManager::Instance()->coloreNero, kDimensioneColpo, kOrdineColpo);
    // The side comes in reversed: for red's blade ColliderMeshSpada passes blue, and this turns it
    // back so that red gets the point.
    AumentaPunteggioGiocatore(Inverso(giocatore));
}

void ControllerSpade::ScuotiCamera(float tempo) {
    VelmoTween::Shake(telecamera, tempo, kScossa, posizioneInizialeTelecamera);
}

void ControllerSpade::SpadaLanciata() {
    Play(suoniSwish, 1, kVariazionePitch);
}

void ControllerSpade::LanciaSpadaRossa() {
    // A draw above 0.6 comes up about 4 times in 10; the throw then starts without waiting for the
    // holding time.
    if (CPU && Random::value() > kSogliaRisposta) scriptCPU->LanciaSpada();
}

float ControllerSpade::PrendiSogliaPrimaDiLanciare() const {
    switch (impostazioneDifficolta) {
        case Difficolta::Easy: return VelmoFramework::Random(intervalloSogliaPrimaDiLanciareCPUEasy);
        case Difficolta::Medium: return VelmoFramework::Random(intervalloSogliaPrimaDiLanciareCPUMedium);
        case Difficolta::Hard: return VelmoFramework::Random(intervalloSogliaPrimaDiLanciareCPUHard);
    }
    // Reached only by a level outside the three; a hold of 0 throws on the first frame after the
    // grab.
    return 0;
}

}  // namespace brenvale::swords
