#pragma once

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/scene/Component.h"

namespace brenvale::dung_beetles {

class ControllerStercorari;

/// The dung ball. While play is open it scores when it crosses a finish line, and it grows in size, weight
/// and collider radius with the distance it has rolled since the last reset.
class PallinaLetame : public Component {
public:
    // Each range holds the value unrolled (x) and at full growth (y).
    /// Local scale factors of the ball's two pictures; more draws a bigger ball.
    Vec2 intervalloInner{1, 2};
    Vec2 intervalloOutline{1, 2};
    /// World units, the collider's radius; more makes a ball that is easier to reach and harder to pass.
    Vec2 intervalloCollider{0.5F, 1};
    /// The body's mass, in the engine's mass units (a beetle's is its own); more makes the ball slower to
    /// push and harder to turn.
    Vec2 intervalloMassa{1, 2};
    /// World units rolled at which the growth is full; more keeps the ball small for longer.
    float distanzaMassimaIngrandimento = 10;
    /// The outline and the filling, scaled by the growth.
    Ref<Node> bordo;
    Ref<Node> inner;
    Ref<CircleCollider2D> colliderCerchio;
    Ref<ControllerStercorari> controller;
    Ref<Body2D> myRigidbody;

    /// World units rolled since the last reset; the growth it gives, 0 to 1; and where the ball was when the
    /// distance was last counted.
    float distanzaPercorsa = 0;
    float percentualeIngrandimento = 0;
    Vec3 posizioneOld;

    /// Back to the middle, unrolled.
    void Resetta();
    /// Stops it dead, turning included.
    void Blocca();
    /// Sizes the ball, its mass and its pictures by the growth.
    void Aggiorna();

    void onFrame() override;
};

}  // namespace brenvale::dung_beetles
