#pragma once

#include "app/match/Giocatore.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/render/TrailRenderer.h"

namespace brenvale::beach_volley {

class ControllerCrabbyVolley;

/// The ball: it spins as it flies, casts its shadow on the sand, and tells the controller when a crab meets
/// it low enough to hit.
class PallaVolley : public Component {
public:
    /// The shadow on the sand.
    Ref<Node> ombraPalla;
    /// A height, as a negative z: at it the shadow comes nearest the middle of the beach. A deeper one
    /// keeps the shadow nearer the ball.
    float altezzaMassimaPalla = -3;
    /// Added to the shadow's place, in world units.
    Vec3 offsetOmbraDaApplicare;
    Ref<ControllerCrabbyVolley> controller;
    /// The spin in a frame, in degrees, is this times the frame's move in world units times the frame's
    /// length in seconds; more spins it faster.
    float velocitaRotazione = 1;
    Ref<TrailRenderer> scia;

    /// How far it moved in the last frame, which spins it, and where it was then.
    Vec3 deltaPosizione;
    Vec3 oldPosition;
    /// The side that touched it last.
    Giocatore ultimoGiocatoreCheHaColpito = Giocatore::ROSSO;
    /// No crab has hit it since the last serve.
    bool vergine = true;

    void PulisciScia() const;

    void onFrame() override;
    void onTriggerStay2D(const Contact2D& contact) override;

private:
    void PosizionaOmbra() const;
};

}  // namespace brenvale::beach_volley
