#include "app/content/Palette.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/beach-volley/Content.h"
#include "games/beach-volley/Granchio.h"
#include "games/beach-volley/layout.h"
#include "games/beach-volley/parts.h"

namespace brenvale::beach_volley {
namespace {

/// World units that the wanted place moves in a frame at full deflection; more makes both crabs quicker.
constexpr float kStride = 0.2F;
/// Blue's computer may be slowed to a twentieth of its pace: it still has to walk, so a lean that small
/// must move it.
constexpr float kBluesThreshold = 0.04F;
/// Degrees that the arms swing either way as the crab runs.
constexpr float kArmSwing = 24;
/// The arms' shoulders, from the crab's middle, for red, and how far ahead the claws reach from them.
constexpr Vec2 kShoulder{0.62F, 0.1F};
constexpr float kClawAhead = 0.55F;
constexpr float kRunCycle = 0.24F;  // Seconds for one scuttle at the clip's own pace.
/// The pictures are drawn a little larger than the claws' reach, which stays as it is.
constexpr float kLookScale = 1.2F;

struct Rig {
    Node& body;
    Node& eyes;
    Node& shut;
};

Rig dress(Granchio& crab, Node& look, Node& facing) {
    const Giocatore side = crab.giocatore;
    roundShadow(crab.node(), 1.5F, 0.25F);
    // The arms sit under the body, so that the shell covers the shoulders.
    for (const float hand : {-1.F, 1.F}) {
        const Vec2 shoulder{hand * kShoulder.x, kShoulder.y};
        Node& arm = look.child(hand < 0 ? "Left arm" : "Right arm").at(forSide(side, shoulder));
        arm.turned(uprightFor(side));
        const Ref<SpriteRenderer> claw = picture(arm, art::claw, Order::kPiece, {hand * 0.1F, kClawAhead});
        claw->setFlipX(hand > 0);
        (hand < 0 ? crab.braccioSx : crab.braccioDx) = arm;
        (hand < 0 ? crab.chelaSx : crab.chelaDx) = claw;
    }
    crab.corpo = picture(facing, art::crab, Order::kPiece + 1);
    Node& body = crab.corpo->node();
    Node& eyes = picture(body, art::eyes, Order::kPiece + 2, {0, 0.72F})->node();
    Node& shut = picture(body, art::eyesShut, Order::kPiece + 2, {0, 0.72F})->node();
    shut.setActive(false);
    crab.coloreRosso = Palette::kRed;
    crab.coloreBlu = Palette::kBlue;
    return {body, eyes, shut};
}

/// The arms' two extremes, as turns of the crab's own frame: its claws trail as it runs.
void swing(Granchio& crab, Node& facing) {
    const float trailing = bySide(crab.giocatore, kArmSwing, -kArmSwing);
    crab.rotazioneCheleDestra = marker(facing, {}).turned(-trailing);
    crab.rotazioneCheleSinistra = marker(facing, {}).turned(trailing);
}

void animate(Granchio& crab, const Rig& rig) {
    constexpr float kHalf = kRunCycle / 2;
    crab.animazioneIdle = Clip("Idle", 3)
                              .looping()
                              .squash(rig.body, {{0, {1, 1}}, {1.5F, {1.03F, 0.98F}}, {3, {1, 1}}})
                              .move(rig.eyes, {{0, {}}, {1.5F, {0, 0.04F}}, {3, {}}})
                              .show(rig.eyes, {{0, true}, {2.6F, false}, {2.75F, true}})
                              .show(rig.shut, {{0, false}, {2.6F, true}, {2.75F, false}});
    crab.animazioneCorsa =
        Clip("Corsa", kRunCycle)
            .looping()
            .squash(rig.body, {{0, {1.04F, 0.96F}}, {kHalf, {0.97F, 1.03F}}, {kRunCycle, {1.04F, 0.96F}}})
            .turn(rig.body, {{0, -5}, {kHalf, 5}, {kRunCycle, -5}})
            .move(rig.eyes, {{0, {0, 0.05F}}, {kHalf, {0, -0.03F}}, {kRunCycle, {0, 0.05F}}});
    crab.animazione = crab.node().add<ClipPlayer>();
}

/// Where the crab may stand: its own court and a strip behind it, never so near the net that its claws
/// could reach over.
Box standingArea(Node& root, Giocatore side) {
    const Vec2 back = forSide(side, {-kHalfCourt.x, -kHalfCourt.y - 0.5F});
    const Vec2 front = forSide(side, {kHalfCourt.x, -kNetGap});
    return {marker(root, back), marker(root, front)};
}

}  // namespace

Ref<Granchio> crab(Node& root, ControllerCrabbyVolley& match, Giocatore side) {
    Node& node = root.child("Crab").at(forSide(side, kCrabStart));
    node.add<Body2D>()->setKinematic();
    const Ref<Granchio> crab = node.add<Granchio>();
    crab->giocatore = side;
    crab->controller = match;
    crab->velocita = kStride;
    if (IsBlu(side)) crab->sogliaMovimento = kBluesThreshold;
    crab->boxMovimento = standingArea(root, side);
    node.child("Claws")
        .onLayer(kClawLayer)
        .add<CircleCollider2D>(kClawReach)
        ->setTrigger()
        .ignoreLayers(~LayerMask(kBallLayer));

    // The body faces the net; the crab's own frame stays square to the world, so that its moves and its
    // lean are the world's.
    Node& look = node.child("Look").scaled(kLookScale);
    Node& facing = look.child("Facing").turned(uprightFor(side));
    swing(*crab, facing);
    animate(*crab, dress(*crab, look, facing));
    return crab;
}

}  // namespace brenvale::beach_volley
