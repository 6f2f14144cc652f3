/*
 * Builds what the player touches and sees while lining up a shot, and wires it to the rules. Drags
 * on a wide touch area go to ControllerPool's handlers. The match is given the area, the ring and
 * the two lines to work with, while the guide, the cue and the hint each keep a reference to the
 * match. The cue and a puff of chalk also listen for eventoOnTiro.
 */
#include "VelmoFramework/Scripts/motion/Rotazione.h"
#include "VelmoFramework/Scripts/motion/Segui.h"
#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "games/pool/AimGuide.h"
#include "games/pool/Content.h"
#include "games/pool/CueStick.h"
#include "games/pool/PullHint.h"
#include "games/pool/layout.h"
#include "games/pool/parts.h"

namespace brenvale::pool {
namespace {

/// A touch knows its world point only on the area, so this covers all that the camera can back off to.
constexpr Vec2 kTouchSize{400, 400};

void touchArea(Node& root, ControllerPool& match) {
    Touchable& area = *touchArea2D(root, {}, kTouchSize);
    area.eventiTocco.onBeginDrag.bind(match, &ControllerPool::OnDrag);
    area.eventiTocco.onKeep.bind(match, &ControllerPool::OnKeep);
    area.eventiTocco.onRelease.bind(match, &ControllerPool::OnRelease);
    Segui& follow = *area.node().add<Segui>();
    follow.target = match.pallaBianca;
    // Off from the start, so the area stays where it was put until the component is enabled.
    follow.setEnabled(false);
    match.triggerPallaBianca = area.node();
}

void stillMarker(ControllerPool& match) {
    match.indicatorePallaFerma =
        match.pallaBianca->child("Still marker").scaled(ControllerPool::kMarkerScale);
    Node& ring = picture(*match.indicatorePallaFerma, art::ring, Order::kShadow + 1)->node();
    // The reciprocal undoes the parent's scale, so the ring starts at its drawn size whatever
    // kMarkerScale is.
    Rotazione& spin = *ring.scaled(1 / ControllerPool::kMarkerScale).add<Rotazione>();
    spin.rotazione = {0, 0, -0.4F};
}

void lines(Node& root, ControllerPool& match) {
    // Both lines and the guide's pictures hang under this hidden node, so none of them shows until
    // it is made active.
    Node& pull = root.child("Pull").hidden();
    match.freccia = pull.add<LineRenderer>();
    // Point 1 is the pulled end: the bot compares it with where it wanted its finger, so the order
    // of the points matters.
    match.freccia->setPointCount(2)
        .setWidths(0.3F, 1.7F)
        .setColors(Palette::kSun.withAlpha(0.2F), Palette::kSun.withAlpha(0.7F))
        .setOrder(Order::kShadow + 1);
    match.traiettoria = pull.child("Aim").add<LineRenderer>();
    match.traiettoria->setPointCount(2)
        .setWidth(0.17F)
        .setColor(Palette::kCream)
        .setOrder(Order::kShadow + 2);
    // The balls' own colliders lie on kBallLayer, so with this mask the line meets their larger
    // aim stops instead.
    match.layerMaskTraiettoria = kAimLayer;

    AimGuide& guide = *pull.add<AimGuide>();
    guide.match = match;
    // A ball's gloss is drawn at kPiece + 2, so the guide starts one above it to lie over the
    // balls.
    guide.ghost = picture(pull, art::ghost, Order::kPiece + 3)->node();
    guide.cross = picture(*guide.ghost, art::cross, Order::kPiece + 4)->node();
    guide.arrow = picture(pull, art::arrow, Order::kPiece + 3)->node();
    guide.handle = picture(pull, art::handle, Order::kPiece + 3)->node();
}

void cue(Node& root, ControllerPool& match) {
    Node& node = root.child("Cue");
    const Ref<CueStick> cue = node.add<CueStick>();
    cue->match = match;
    cue->redCue = art::cueRed;
    cue->blueCue = art::cueBlue;
    cue->stick = picture(node, art::cueRed, Order::kAbove + 1);
    cue->shadow = picture(node, art::cueRed, Order::kAbove)->setColor(Color::black());
    cue->strikes = anyOf(sound::strike);
    match.eventoOnTiro.bind(cue, &CueStick::strike);

    const Ref<ParticleEmitter> chalk = particles(node, Order::kPiece + 3,
                                                 {.burst = 12,
                                                  .speed = {2, 8},
                                                  .size = {0.2F, 0.5F},
                                                  .startColor = Palette::kIce,
                                                  .direction = {0, -1, 0},
                                                  .spread = 100,
                                                  .drag = 5});
    match.eventoOnTiro.bind(chalk, &ParticleEmitter::play);
}

void hint(ControllerPool& match) {
    Node& node = match.pallaBianca->child("Hint");
    PullHint& hint = *node.add<PullHint>();
    hint.match = match;
    // PullHint leaves the colour alone until canTap is true, so a hand that began opaque would
    // show too early.
    hint.hand = picture(node, art::hand, Order::kAbove + 2)->setColor(Color::white().withAlpha(0));
}

}  // namespace

// The marker and the hint become children of match.pallaBianca, and the touch area takes it as its
// target, so balls() must have set it before this runs.
void aiming(Node& root, ControllerPool& match) {
    touchArea(root, match);
    stillMarker(match);
    lines(root, match);
    cue(root, match);
    hint(match);
}

}  // namespace brenvale::pool
