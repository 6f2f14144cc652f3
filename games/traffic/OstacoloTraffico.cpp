/*
 * Picks the vehicle's type with one random draw, then applies it through Inizializza, which sets
 * the stored type, the visible child and the speed together so that they can't disagree.
 */
#include "games/traffic/OstacoloTraffico.h"

#include "engine/math/Random.h"

namespace brenvale::traffic {
namespace {

// A uniform draw below the first gives a car, above the second a lorry, and between them a bus.
constexpr float kSogliaMacchina = 0.33F;
constexpr float kSogliaCamion = 0.66F;

}  // namespace

void OstacoloTraffico::GeneraOstacolo() {
    // Drawn once and kept, since both tests must judge the same number: 0.5 fails each and gives a
    // bus, as do draws equal to either threshold.
    const float estratto = Random::value();
    if (estratto < kSogliaMacchina) {
        Inizializza(TipoOstacoloTraffico::Macchina);
    } else if (estratto > kSogliaCamion) {
        Inizializza(TipoOstacoloTraffico::Camion);
    } else {
        Inizializza(TipoOstacoloTraffico::Autobus);
    }
}

void OstacoloTraffico::Inizializza(TipoOstacoloTraffico tipo) {
    tipoOstacolo = tipo;
    oggettoAutobus->setActive(tipo == TipoOstacoloTraffico::Autobus);
    oggettoMacchina->setActive(tipo == TipoOstacoloTraffico::Macchina);
    oggettoCamion->setActive(tipo == TipoOstacoloTraffico::Camion);
    switch (tipo) {
        case TipoOstacoloTraffico::Autobus: velocita = velocitaAutobus; break;
        case TipoOstacoloTraffico::Macchina: velocita = velocitaMacchina; break;
        case TipoOstacoloTraffico::Camion: velocita = velocitaCamion; break;
    }
}

Routine OstacoloTraffico::Avvia() {
    co_await seconds(delay);
    // Nothing suspends between here and the draw, so no other routine sees the vehicle active with
    // its type still undrawn.
    attivo = true;
    GeneraOstacolo();
}

}  // namespace brenvale::traffic
