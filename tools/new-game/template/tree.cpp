/*
 * Builds the game's scene under one root and wires it to the controller. The controller is added
 * first, because the touch areas call it and the lamp and blue's controls are stored in it.
 */
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "games/sample-game/Content.h"
#include "games/sample-game/ControllerSampleGame.h"
#include "games/sample-game/entry.h"
#include "games/sample-game/layout.h"
#include "games/sample-game/parts.h"

namespace brenvale::sample_game {
namespace {

constexpr int kWinningScore = 7;

/// The lamp in the middle, and its light, which the rules switch.
Ref<Node> lamp(Node& root) {
    Node& node = root.child("Lamp");
    picture(node, art::lamp, Order::kPiece);
    roundShadow(node, kLampRadius, 0.25F);
    // The light is a node of its own, so that switching it leaves the lamp in view. It starts
    // hidden, in step with accesa being false.
    Node& light = picture(node, art::light, Order::kPiece + 1)->node();
    light.setActive(false);
    return light;
}

/// A tap anywhere in the side's half counts; the pad shows where that is.
Node& controls(Node& root, Ref<ControllerSampleGame> match, Giocatore side) {
    Node& node = root.child(bySide(side, "Red controls", "Blue controls"));
    picture(node, bySide(side, art::padRed, art::padBlue), Order::kGround + 1, forSide(side, kPad))
        ->node()
        .setLocalEuler({0, 0, uprightFor(side)});
    // The touch area spans the side's half of the field, far more than the pad's picture.
    touchArea2D(node, halfOf(kField, side))->eventiTocco.onPress.bind([match, side](const Tocco&) {
        match->Tocca(side);
    });
    return node;
}

}  // namespace

void tree(Node& root) {
    const Ref<ControllerSampleGame> match = root.add<ControllerSampleGame>();
    match->punteggioPerVincere = kWinningScore;
    match->suonoAccesa = sound::lit;
    match->suonoPunto = sound::point;
    match->suonoFallo = sound::foul;

    camera2D(root, kField, Palette::kLeaf);
    scenery(root, *match);
    match->lampada = lamp(root);
    controls(root, match, Giocatore::ROSSO);
    // Only blue's controls are handed over, as blue is the side that the computer plays.
    match->controlliGiocatoreCPU = controls(root, match, Giocatore::BLU);
}

}  // namespace brenvale::sample_game
