/*
 * Fills a scrolling panel with one card for each game and runs the cards' videos. The first frame
 * sizes the content and copies the model card down the list; after that, each frame sets up,
 * resumes or pauses the videos by where their cards stand between two limits. Closing plays the
 * transition and destroys the panel at its end.
 */
#include "app/services/MoreGames.h"

#include <algorithm>
#include <cmath>

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "app/services/SchedaMoreGames.h"
#include "app/services/VideoStreaming.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/services/Application.h"
#include "engine/ui/UiRect.h"

namespace brenvale {

Ref<Node> MoreGames::Istanzia() {
    return instantiateResource(kRisorsa);
}

bool MoreGames::IsAttivo() {
    return static_cast<bool>(world().findFirst<MoreGames>());
}

void MoreGames::ChiudiMoreGames() {
    // A second request during the closing transition stops here, so the panel is destroyed once.
    if (isDistruggendo || isComparendo) return;
    isDistruggendo = true;
    transizione->Scompari(callback(this, &MoreGames::Distruggi));
}

void MoreGames::Distruggi() const {
    node().destroy();
    Application::collectMemory();
}

void MoreGames::onFirstFrame() {
    coordinateModello = modelloScheda->get<UiRect>();
    const float passo = coordinateModello->size().y + gapTraSchede;
    Vec2 posizione = coordinateModello->anchoredPosition();
    // With the model at y -20, a step of 200 and 3 games, the height is 20 + 600 = 620 and the
    // cards stand at -20, -220 and -420.
    const float altezza = std::abs(posizione.y) + static_cast<float>(listaGiochi.size()) * passo;
    contenutoScrollRect->setSize({contenutoScrollRect->size().x, altezza});
    for (const GiocoMoreGames& gioco : listaGiochi) {
        CreaScheda(gioco, posizione);
        posizione.y -= passo;
    }
    modelloScheda->setActive(false);
}

void MoreGames::CreaScheda(const GiocoMoreGames& gioco, Vec2 posizione) {
    const Node& copia = modelloScheda->copy(containerSchede);
    copia.get<UiRect>()->setAnchoredPosition(posizione);
    listaSchede.emplace_back(copia.get<SchedaMoreGames>())->Inizializza(gioco);
}

void MoreGames::onFrame() {
    for (const Ref<SchedaMoreGames>& scheda : listaSchede) AggiornaVideo(*scheda);
    if (Input::keyWentDown(Key::Escape)) ChiudiMoreGames();
}

void MoreGames::AggiornaVideo(SchedaMoreGames& scheda) const {
    if (!scheda.node().isActiveInScene()) return;  // In the last frame of the panel.
    // Sorted, so either limit node may be the higher one.
    const auto [basso, alto] = std::minmax({limiteVideoBasso->position().y, limiteVideoAlto->position().y});
    const float y = scheda.node().position().y;
    const bool inVista = y >= basso && y <= alto;
    if (!scheda.videoStreaming->inizializzato) {
        // Left until the card first comes into view, so a card that is never scrolled to has no
        // video set up.
        if (inVista) scheda.InizializzaVideo();
    } else if (inVista) {
        scheda.Riprendi();
    } else {
        scheda.Pausa();
    }
}

}  // namespace brenvale
