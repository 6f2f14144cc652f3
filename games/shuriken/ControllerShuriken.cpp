#include "games/shuriken/ControllerShuriken.h"

#include <algorithm>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/FitView.h"
#include "app/shell/Controller.h"
#include "games/shuriken/CannaBamboo.h"
#include "games/shuriken/Shuriken.h"
#include "games/shuriken/ShurikenCPU.h"

namespace brenvale::shuriken {
namespace {

/// The view's half height, in world units, before and after the zoom.
constexpr float kDimensioneIniziale = 13;
constexpr float kDimensioneFinale = 10;
/// Seconds, in real time.
constexpr float kAttesaPrimaDelloZoom = 0.1F;
constexpr float kAttesaZoom = 1;
constexpr float kTempoZoom = 1;
constexpr float kAttesaCanne = 0.1F;
/// The sideways push for each world unit that a finger moves, and its largest.
constexpr float kEffettoPerUnita = 100;
constexpr float kEffettoMassimo = 200;

}  // namespace

void ControllerShuriken::Avvio() {
    ControllerLivello::Avvio();
    // The tree hands the computer's object to the blue side's controls, which are shown only against it.
    SetControlliCPU(GiocaCPU(Giocatore::BLU));
    shuriken->DisattivaInterazione();
    SetDimensione(kDimensioneFinale);
    startRoutine(Zoom());
    startRoutine(CostruisciCanne());
}

void ControllerShuriken::SetDimensione(float size) const {
    // The view fits the field at the final size; a larger size shows more around it.
    const Ref<FitView> fit = telecamera->node().get<FitView>();
    if (fit) fit->setZoom(kDimensioneFinale / size);
}

Routine ControllerShuriken::Zoom() {
    co_await realSeconds(kAttesaPrimaDelloZoom);
    SetDimensione(kDimensioneIniziale);
    co_await realSeconds(kAttesaZoom);
    VelmoTween::Valore(node(), kDimensioneIniziale, kDimensioneFinale, kTempoZoom)
        ->SetOnUpdate([this](float size) { SetDimensione(size); });
}

Routine ControllerShuriken::CostruisciCanne() {
    co_await realSeconds(kAttesaCanne);
    modelloCannaRossa->node().setActive(true);
    modelloCannaBlu->node().setActive(true);
    const Vec3 origine = coordinataCanneBlu->position();
    const float limite = limiteDx->position().x;
    const Quat rotazioneRossa = modelloCannaRossa->node().rotation();
    int passi = 0;
    for (float a = origine.x + incrementoCanna; a <= limite + 1e-4F; a += incrementoCanna, ++passi) {
        for (const float x : {a, -a})
            listaCanneBlu.push_back(modelloCannaBlu->node()
                                        .copy({x, origine.y, origine.z}, Quat{}, containerCanne)
                                        .get<CannaBamboo>());
        for (const float x : {a, -a})
            listaCanneRosse.push_back(modelloCannaRossa->node()
                                          .copy({x, -origine.y, origine.z}, rotazioneRossa, containerCanne)
                                          .get<CannaBamboo>());
    }
    punteggioRosso = punteggioBlu = 1 + 2 * passi;
    controller->Punto(Giocatore::ROSSO, punteggioRosso);
    controller->Punto(Giocatore::BLU, punteggioBlu);
}

void ControllerShuriken::Inizializza() {
    inizializzato = true;
    canTap = true;
    CalcolaDifficolta();
    shuriken->AttivaInterazione();
    if (GiocaCPU(Giocatore::BLU) && shuriken->node().position().y >= 0)
        shuriken->scriptTouchable->permettiSoloTocchiVirtuali = true;
}

void ControllerShuriken::CannaTagliata(Giocatore giocatore) {
    if (vinto) return;
    DiminuisciPunteggioGiocatore(giocatore, 1, /*chiamaCallbackVittoriaAutomatica=*/false);
    if (GetPunteggioGiocatore(giocatore) < 1) Vittoria(Inverso(giocatore));
}

void ControllerShuriken::OnDrag(const Tocco& tocco) {
    if (shuriken->isRaccolto) return;
    shuriken->effetto =
        std::clamp(tocco.deltaPosizioneWorldSmooth.x * kEffettoPerUnita, -kEffettoMassimo, kEffettoMassimo);
}

}  // namespace brenvale::shuriken
