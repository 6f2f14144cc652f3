#pragma once

#include <string_view>

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"

namespace brenvale::pirates {

class ControllerPirati;

/// A pooled cannonball. It keeps its speed along its direction, bounces off the walls, is sent back by the
/// shields, and bursts in a goal zone.
class PallaCannone : public Component {
public:
    // Set by the tree.
    /// World units a second at a direction of length 1. More gives the shields less time.
    float velocita = 0;
    /// Speed gained at each wall bounce from the sixth, in world units a second. More punishes a long rally.
    float incrementoVelocita = 0;
    /// The most that the bounces raise the speed to.
    float velocitaMassima = 20;
    Ref<ControllerPirati> controller;
    Ref<Body2D> body;
    /// For the tree's effects: the ball burst in a goal zone, here.
    Event<Vec3> eventoEsploso;
    /// For the tree's effects: a shield or a wall turned the ball, here.
    Event<Vec3> eventoRimbalzo;

    // The state of the flight.
    /// The way it travels, not necessarily of length 1: its plane part times the speed is the velocity.
    Vec3 direzione;
    /// The speed at the start, to which a reset returns.
    float velocitaIniziale = 0;
    /// Wall bounces since the last reset.
    int rimbalzi = 0;
    /// The last shield collider that touched it, which cannot send it back again.
    Ref<Collider2D> ultimoColliderColpito;

    /// Put away after a goal.
    void Esplodi();
    /// Back to the state of a fresh shot.
    void Resetta();
    void CambiaLayer(std::string_view nome);

    void onFirstFrame() override { velocitaIniziale = velocita; }
    void onPhysicsStep() override;
    void onCollisionBegin2D(const Contact2D& contact) override;
    void onTriggerBegin2D(const Contact2D& contact) override;

private:
    void ColpitoScudo(const Contact2D& contact);
    void ColpitoMuro();
};

}  // namespace brenvale::pirates
