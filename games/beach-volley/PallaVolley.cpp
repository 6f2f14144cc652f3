#include "games/beach-volley/PallaVolley.h"

#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "games/beach-volley/ControllerCrabbyVolley.h"

namespace brenvale::beach_volley {
namespace {

/// The shadow's pull towards the middle of the beach on the sand and at the top height: a share of the
/// ball's distance from it. Below 0 it sits a little further out than the ball.
constexpr float kTiroOmbraATerra = -0.08F;
constexpr float kTiroOmbraInAlto = 0.9F;

}  // namespace

void PallaVolley::PulisciScia() const {
    if (scia) scia->clear();
}

void PallaVolley::onFrame() {
    const Vec3 posizione = node().position();
    deltaPosizione = posizione - oldPosition;
    oldPosition = posizione;
    const float giro = deltaPosizione.length() * sign(deltaPosizione.x) * velocitaRotazione * Time::delta();
    node().rotateLocal({0, 0, giro});
    PosizionaOmbra();
}

void PallaVolley::PosizionaOmbra() const {
    if (!ombraPalla) return;
    const Vec3 posizione = node().position();
    const float t =
        VelmoFramework::Remap(posizione.z, 0, altezzaMassimaPalla, kTiroOmbraATerra, kTiroOmbraInAlto);
    ombraPalla->setPosition(posizione.withZ(0) * (1 - t) + offsetOmbraDaApplicare);
}

void PallaVolley::onTriggerStay2D(const Contact2D& /*contact*/) {
    ControllerCrabbyVolley& match = *controller;
    // A touch while play is held changes nothing, or the side would keep its claim on the ball and never
    // serve again.
    if (!match.canTap) return;
    const Vec3 posizione = node().position();
    if (posizione.z < -match.altezzaGranchio) return;
    const Giocatore lato = posizione.y < 0 ? Giocatore::ROSSO : Giocatore::BLU;
    if (!vergine && lato == ultimoGiocatoreCheHaColpito) return;
    match.Rimbalza(posizione, lato);
    vergine = false;
    ultimoGiocatoreCheHaColpito = lato;
}

}  // namespace brenvale::beach_volley
