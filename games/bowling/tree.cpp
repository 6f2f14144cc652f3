#include <algorithm>

#include "app/content/Palette.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "app/shell/Controller.h"
#include "games/bowling/Dolly.h"
#include "games/bowling/entry.h"
#include "games/bowling/layout.h"
#include "games/bowling/parts.h"

namespace brenvale::bowling {
namespace {

/// The camera's tilt down the lane, in degrees; more looks down more steeply.
constexpr float kPitch = 32;
/// How far down the lane the camera follows the ball, in world units.
constexpr float kDollyReach = 15;
/// Against the computer, the camera stands this far aside, in world units, and turns this many degrees back
/// to the lane.
constexpr Vec3 kStepAside{3, 0, 0};
constexpr float kTurnToLane = -8;
/// The background shows only as hairlines where boards meet.
constexpr Color kBetweenBoards = Color::hex(0xE8B876);

/// Where the computer aims, and its widest miss, in world units across the lane.
constexpr float kPocket = 0.3F;
constexpr float kWidestMiss = 3.6F;

/// The computer's errors: half of them are within `typical`, and none is beyond `worst`.
Curve errors(float typical, float worst) {
    const float near = typical / (2 * kWidestMiss);
    const float far = worst / (2 * kWidestMiss);
    const float slope = 4 * near;
    const float tail = std::max(0.F, 8 * (far - near) - slope);
    return {{0, 0.5F - far, tail, tail},
            {0.25F, 0.5F - near, slope, slope},
            {0.75F, 0.5F + near, slope, slope},
            {1, 0.5F + far, tail, tail}};
}

void throwing(ControllerBowling& match) {
    match.potenzaLancio = 3.4F;
    match.intervalloPotenzaLancio = {13, 19};
    match.massimaAmpiezzaOrizzontale = 2.2F;
    match.spintaCostante = 34;
    match.potenzaEffetto = 260;
    match.potenzaEffettoMassima = 110;
    match.velocitaRaggiuntaMassima = 20;
    match.velocitaRotazioneBuchiMassima = 6;
    match.curvaEasy = errors(2.2F, kWidestMiss);
    match.curvaMedium = errors(1.5F, 3.2F);
    match.curvaHard = errors(0.7F, 2);
}

void markers(Node& root, ControllerBowling& match) {
    // Where a ball has dropped right into the gutter.
    const float gutter = kHalfBay - kBallRadius - 0.13F;
    match.posizionePallaIniziale = marker(root, {0, kBallRadius, 0});
    match.lineaLancio = marker(root, {0, 0, kThrowLine});
    match.lineaFineLancio = marker(root, {0, 0, kEndLine});
    match.fugaSinistra = marker(root, {-gutter, 0, 0});
    match.fugaDestra = marker(root, {gutter, 0, 0});
    match.miraCorrettaCPU = marker(root, {kPocket, kBallRadius, kHeadPin});
    match.miraSbagliataCPU = marker(root, {kWidestMiss, 0, kHeadPin});
}

/// A second person sees the same picture upside down, so the pivot only rolls about the line of sight. With
/// nobody at that end, red watches the computer's rounds the right way up, from beside the lane.
Node& bluesView(Node& root) {
    Node& pose = root.child("Blue's view");
    if (Controller::Instance()->CPU) return pose.at(kEye + kStepAside).turned({kPitch, kTurnToLane, 0});
    return pose.at(kEye).turned({kPitch, 0, 180});
}

Node& view(Node& root, ControllerBowling& match) {
    match.rotazioneRossa = root.child("Red's view").at(kEye).turned({kPitch, 0, 0});
    match.rotazioneBlu = bluesView(root);
    match.pernoRotazione = root.child("Pivot").at(kEye).turned({kPitch, 0, 0});
    Node& camera = camera3D(*match.pernoRotazione, {}, Vec3::forward(), kField, kBetweenBoards)
                       ->setClipPlanes(2, 120)
                       .node();
    camera.add<Dolly>(match.pallaRigid, kDollyReach);
    return camera;
}

void touch(Node& root, ControllerBowling& match) {
    const Ref<Touchable> floor = touchArea3D(root, {0, -0.5F, 30}, {90, 1, 100});
    bindHold(*floor, Ref(match));
    floor->eventiTocco.onExit.bind(match, &ControllerBowling::OnExit);
    floor->eventiTocco.onSwipe.bind(match, &ControllerBowling::OnSwipe);
    match.trigger = floor->node();
}

}  // namespace

void tree(Node& root) {
    ControllerBowling& match = *root.add<ControllerBowling>();
    match.materialeStrisciaBirilli = Material::toon(Palette::kRed);
    throwing(match);
    markers(root, match);
    touch(root, match);
    laneColliders(root);
    scenery(root, match);
    ball(root, match);
    pins(root, match);
    show(root, match, view(root, match));
}

}  // namespace brenvale::bowling
