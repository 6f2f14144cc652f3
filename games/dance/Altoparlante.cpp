/*
 * Sends a speaker's notes to the two dancers and flies them until they are lost. Each pool's
 * copies are first gathered into a list for their side, and play waits until the controller has
 * heard from all the pools. From then on a beat takes a note from either pool, and each frame
 * moves the active ones. A note that gets past the limit costs its dancer a hit.
 */
#include "games/dance/Altoparlante.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/shell/Controller.h"
#include "games/dance/ControllerDiscoDance.h"

namespace brenvale::dance {

namespace {

constexpr float kScalaBattito = 1.2F;
constexpr float kTempoBattito = 0.2F;

}  // namespace

void Altoparlante::CallbackPoolInizializzato(Ref<PoolSystem> pool) {
    const Giocatore giocatore = pool == poolRosso ? Giocatore::ROSSO : Giocatore::BLU;
    Note& note = IsRosso(giocatore) ? noteRosse : noteBlu;
    note.clear();
    for (const Ref<Node>& copia : pool->oggettiPool) {
        note.push_back(copia->get<NotaDiscoDance>());
        note.back()->Inizializza(giocatore, Controller::Instance()->PrendiColoreGiocatore(giocatore));
    }
    // Comes after the list is filled, since the last report to arrive arms the pads and lets
    // onFrame run.
    controller->PoolInizializzato();
}

void Altoparlante::CreaNota() {
    VelmoTween::Punch(centro, kScalaBattito, 1, kTempoBattito);
    Rilascia(*poolBlu, noteBlu);
    Rilascia(*poolRosso, noteRosse);
}

void Altoparlante::UpdateNote(const Note& note, Giocatore giocatore) const {
    const float verso = IsRosso(giocatore) ? -1 : 1;
    for (const Ref<NotaDiscoDance>& nota : note) {
        if (!nota->attivo) continue;
        nota->node().moveBy({0, verso * controller->velocitaNote * controller->deltaTime, 0});
        // The sign makes red's downward flight count as positive: with a limit of 20, a red note
        // at y = -20.5 gives 20.5 and is lost.
        if (verso * nota->node().position().y > controller->coordinataNotaPersa) Perdi(*nota, giocatore);
    }
}

Ref<NotaDiscoDance> Altoparlante::PrendiNotaCreata(const Note& note, Ref<Node> oggetto) {
    for (const Ref<NotaDiscoDance>& nota : note) {
        // Compares the nodes themselves, so a null node or one outside the list finds nothing, and
        // Rilascia starts no note.
        if (Ref(nota->node()) == oggetto) return nota;
    }
    return {};
}

void Altoparlante::onFrame() {
    if (!controller->tuttiPoolInizializzati) return;
    UpdateNote(noteBlu, Giocatore::BLU);
    UpdateNote(noteRosse, Giocatore::ROSSO);
}

void Altoparlante::Rilascia(PoolSystem& pool, const Note& note) const {
    if (const Ref<NotaDiscoDance> nota = PrendiNotaCreata(note, pool.Istanzia(node().position())))
        nota->Parti();
}

void Altoparlante::Perdi(NotaDiscoDance& nota, Giocatore giocatore) const {
    nota.Disattiva();
    // A pad shares its speaker's side, so left is the screen's left for blue too.
    const bool aSinistra = nota.node().position().x < 0;
    controller->Ballerino(giocatore).PrendiDanno(aSinistra ? Direzione::Left : Direzione::Right);
}

}  // namespace brenvale::dance
