/*
 * Clamps a node's world position axis by axis. The three update hooks all pass through LimitaIn,
 * which lets only the chosen one act, while a direct call to Limita works at any moment as long as
 * isAttivo is set.
 */
#include "VelmoFramework/Scripts/motion/LimitaPosizione.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace brenvale {

namespace {

float Limitata(float coordinata, bool haMassimo, float massimo, bool haMinimo, float minimo) {
    // The maximum goes first: with maximum 2 and minimum 5, 3 becomes 2 and then 5.
    if (haMassimo) coordinata = std::min(coordinata, massimo);
    return haMinimo ? std::max(coordinata, minimo) : coordinata;
}

}  // namespace

void LimitaPosizione::Limita() {
    if (!isAttivo) return;
    Node& nodo = myTransform ? *myTransform : node();
    const Vec3 qui = nodo.position();
    nodo.setPosition({Limitata(qui.x, limitaMassimaX, limiteMassimoX, limitaMinimaX, limiteMinimoX),
                      Limitata(qui.y, limitaMassimaY, limiteMassimoY, limitaMinimaY, limiteMinimoY),
                      Limitata(qui.z, limitaMassimaZ, limiteMassimoZ, limitaMinimaZ, limiteMinimoZ)});
}

void LimitaPosizione::LimitaIn(TipoUpdate passo) {
    if (tipoUpdate == passo) Limita();
}

}  // namespace brenvale
