/*
 * Decides whether a press on a pad catches a note or misses. Inizializza must run first, since it
 * picks the speaker and the list of notes to search. A finger and the computer both end up in
 * Premi, which takes at most one note and passes the result to the controller as a point or an
 * error.
 */
#include "games/dance/PedanaDiscoDance.h"

#include <cmath>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/game-parts/VFXManager.h"
#include "engine/math/Random.h"
#include "games/dance/ControllerDiscoDance.h"

namespace brenvale::dance {

namespace {

constexpr float kVolumePreso = 0.4F;
constexpr int kCanaleRosso = 4;
constexpr int kCanaleBlu = 5;
constexpr float kDimensioneEsplosione = 0.6F;

}  // namespace

void PedanaDiscoDance::Inizializza() {
    const ControllerDiscoDance& controller = *giocatore->controller;
    CPU = controller.GiocaCPU(giocatore->giocatore);
    if (CPU) touchable->setEnabled(false);
    altoparlanteCorrelato =
        direzione == Direzione::Left ? controller.altoparlanteSinistra : controller.altoparlanteDestra;
    noteInCuiCercare =
        IsRosso(giocatore->giocatore) ? altoparlanteCorrelato->noteRosse : altoparlanteCorrelato->noteBlu;
    inizializzato = true;
}

bool PedanaDiscoDance::IsNotaInRange(const NotaDiscoDance& nota) const {
    return std::abs(node().position().y - nota.node().position().y) <= raggioPedana;
}

void PedanaDiscoDance::Premi() const {
    // This holds for the computer's presses too, and a press that stops here costs nothing.
    if (!giocatore->controller->canTap) return;
    if (const Ref<NotaDiscoDance> nota = NotaDaPrendere()) {
        nota->Presa();
        Preso();
    } else {
        Mancato();
    }
}

void PedanaDiscoDance::Preso() const {
    const Giocatore lato = giocatore->giocatore;
    scala->PlayOneShot();
    Play(suonoPreso, 1, 0, kVolumePreso, IsRosso(lato) ? kCanaleRosso : kCanaleBlu, /*waitForComplete=*/false,
         /*playOnEmptyChannel=*/false);
    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::Radiale, node().position(),
                                                kDimensioneEsplosione);
    giocatore->controller->Punto(lato);
}

void PedanaDiscoDance::Mancato() const {
    giocatore->PrendiDanno(direzione);
    giocatore->controller->Errore(giocatore->giocatore);
}

void PedanaDiscoDance::onFrame() {
    if (!inizializzato || !CPU) return;
    for (const Ref<NotaDiscoDance>& nota : noteInCuiCercare) {
        if (!nota->attivo || nota->identificata || !IsNotaInRange(*nota)) continue;
        // Marked before the draw, so that a failed draw is final. The note stays in range for
        // several frames, and a fresh draw in each would make a catch far likelier than the
        // difficulty says.
        nota->identificata = true;
        if (Random::value() < giocatore->controller->difficoltaCalcolata) Premi();
    }
}

Ref<NotaDiscoDance> PedanaDiscoDance::NotaDaPrendere() const {
    // Red's notes fly towards negative y and blue's towards positive, so the sign makes progress
    // grow for both. For red, a note at -7.9 counts as 7.9 and is taken before one at -6.8.
    const float verso = IsRosso(giocatore->giocatore) ? -1 : 1;
    const auto percorso = [verso](const NotaDiscoDance& nota) { return verso * nota.node().position().y; };
    Ref<NotaDiscoDance> scelta;
    for (const Ref<NotaDiscoDance>& nota : noteInCuiCercare) {
        if (!nota->attivo || !IsNotaInRange(*nota)) continue;
        if (!scelta || percorso(*nota) > percorso(*scelta)) scelta = nota;
    }
    return scelta;
}

}  // namespace brenvale::dance
