#include "app/content/kit/screenJoystick.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "games/dung-beetles/Content.h"
#include "games/dung-beetles/Stercorario.h"
#include "games/dung-beetles/layout.h"
#include "games/dung-beetles/parts.h"

namespace brenvale::dung_beetles {
namespace {

/// Seconds of one stride of the six legs; less is a busier scuttle.
constexpr float kStride = 0.3F;

/// The hips of the right legs, front to back, on the body's picture; the left ones are mirrored.
constexpr std::array<Vec2, 3> kHips{{{0.45F, 0.45F}, {0.55F, 0.0F}, {0.45F, -0.5F}}};
/// Their rest angles, in degrees, front to back: the front legs reach forward and the back ones back.
constexpr std::array<float, 3> kLegAngles{30, -5, -40};

void physique(Stercorario& beetle) {
    Node& node = beetle.node();
    beetle.myRigid =
        node.add<Body2D>()->setGravityScale(0).setDrag(4).setMass(1).setCanSleep(false).lockRotation();
    node.add<CircleCollider2D>(kBeetleRadius)->setMaterial({.friction = 0.4F, .bounce = 0});
    beetle.velocitaMovimento = 5.5F;
    beetle.velocitaLerpRotazione = 7;
    beetle.velocitaRidotta = 0.8F;
    beetle.scartoDistanzaLetame = -(kBeetleRadius + 0.15F);  // The test measures to the beetle's middle.
    beetle.sogliaFermo = 0.3F;
    beetle.velocitaMassimaPassi = 5;
    beetle.volumePassiMassimo = 0.5F;
    beetle.angoloRotazioneTestaMassimo = 25;
    beetle.velocitaRotazioneTesta = 6;
    beetle.intervalloDurataFollia = {0.3F, 1.2F};
    beetle.intervalloFrequenzaFollia = {1.5F, 5};
}

/// The legs, the shell and the head; the walk swings the legs in two sets of three.
void dress(Stercorario& beetle, Giocatore side) {
    Node& mesh = beetle.node().child("Mesh");
    mesh.add<SortingGroup>(Order::kPiece);
    beetle.mesh = mesh;
    shapedShadow(mesh, bySide(side, art::shellRed, art::shellBlue), {0.18F, -0.2F});
    std::vector<Node*> swingOne;
    std::vector<Node*> swingTwo;
    for (std::size_t i = 0; i < kHips.size(); ++i) {
        for (const float mirror : {1.F, -1.F}) {
            Node& hip =
                mesh.child("Hip").at({kHips[i].x * mirror, kHips[i].y}).turned(kLegAngles[i] * mirror);
            picture(hip, art::leg, -2)->setFlipX(mirror < 0);
            ((i % 2 == 0) == (mirror > 0) ? swingOne : swingTwo).push_back(&hip);
        }
    }
    picture(mesh, bySide(side, art::shellRed, art::shellBlue), 0, {0, -0.15F});
    // The head turns on a neck that faces backwards, so that its up axis points from the ball to the head.
    Node& neck = mesh.child("Neck").at({0, 0.72F}).turned(180);
    beetle.testa = neck.child("Head");
    picture(*beetle.testa, art::head, 1)->node().turned(180);

    Clip idle("Idle", 1.6F);
    idle.looping().squash(mesh, {{0, {1, 1}}, {0.8F, {1.03F, 0.98F}}, {1.6F, {1, 1}}});
    Clip walk("Walk", kStride);
    walk.looping().squash(mesh, {{0, {1, 1}}, {kStride / 2, {0.97F, 1.03F}}, {kStride, {1, 1}}});
    for (Node* hip : swingOne) walk.turn(*hip, {{0, 18}, {kStride / 2, -18}, {kStride, 18}});
    for (Node* hip : swingTwo) walk.turn(*hip, {{0, -18}, {kStride / 2, 18}, {kStride, -18}});
    StateMachine& machine = *beetle.node().add<StateMachine>();
    machine.state(std::move(idle)).state(std::move(walk));
    machine.transition(StateMachine::kAnyState, "Walk").when(Pose::kIsWalking);
    machine.transition(StateMachine::kAnyState, "Idle").when(Pose::kIsWalking, false);
    beetle.animator = machine;
}

}  // namespace

Ref<Stercorario> beetle(Node& root, ControllerStercorari& match, Giocatore side) {
    // The stick comes first, so that the beetle sees its steering in the same frame.
    const Ref<JoystickMobile> stick = screenJoystick(root, side);
    // Each faces its own end, from behind the ball.
    Node& node = root.child(bySide(side, "Red beetle", "Blue beetle"))
                     .at(forSide(side, kRedStart))
                     .turned(180 - uprightFor(side))
                     .onLayer(kBeetleLayer);
    const Ref<Stercorario> beetle = node.add<Stercorario>();
    beetle->giocatore = side;
    beetle->controller = match;
    beetle->joystick = stick;
    beetle->suonoPassi = silentLoop(node.child("Steps"), sound::steps);
    physique(*beetle);
    dress(*beetle, side);
    return beetle;
}

}  // namespace brenvale::dung_beetles
