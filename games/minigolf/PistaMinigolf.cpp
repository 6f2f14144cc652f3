/*
 * Brings a track's whole set of obstacles in or out, through their transitions in play or by
 * switching the nodes directly. ControllerMinigolf calls Esci on the old track and Entra on the
 * new one without a pause between them.
 */
#include "games/minigolf/PistaMinigolf.h"

namespace brenvale::minigolf {

void PistaMinigolf::Entra() const {
    for (const Ref<Transizione>& ostacolo : listaOstacoli) ostacolo->Appari();
}

void PistaMinigolf::Esci() const {
    for (const Ref<Transizione>& ostacolo : listaOstacoli) ostacolo->Scompari(/*disattiva=*/true);
}

void PistaMinigolf::AttivaOstacoliEditor() const {
    for (const Ref<Transizione>& ostacolo : listaOstacoli) ostacolo->node().setActive(true);
}

void PistaMinigolf::DisattivaOstacoliEditor() const {
    for (const Ref<Transizione>& ostacolo : listaOstacoli) ostacolo->node().setActive(false);
}

}  // namespace brenvale::minigolf
