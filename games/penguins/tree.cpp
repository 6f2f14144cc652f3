/*
 * Assembles the penguin match under one root: the controller and its tuning, camera, scenery,
 * wall, hole, fish and the two penguins. `tree` adds the controller first, because `hole`, `shoal`
 * and the penguins are wired to it. `splash` serves `hole` alone. The order matters at the end
 * too: the blue penguin must exist before its joystick is handed over.
 */
#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/poolOf.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/walls.h"
#include "games/penguins/Content.h"
#include "games/penguins/Pinguino.h"
#include "games/penguins/entry.h"
#include "games/penguins/layout.h"
#include "games/penguins/parts.h"

namespace brenvale::penguins {
namespace {

/// Fish eaten; more makes a longer match.
constexpr int kWinningScore = 20;
/// Fish on the ice at once; more lets more pile up between throws.
constexpr int kMostFish = 10;
/// Half the area where fish land, in world units about the middle.
constexpr Vec2 kHalfLandingArea{6.9F, 13};

/// Drops, over rings that spread on the water.
Ref<ParticleEmitter> splash(Node& hole, int drops, float force) {
    // One ring at once and 7 a second for 0.3 seconds make about three rings for each splash. They
    // hang below the node of the drops, whose emitter is the one returned.
    Node& node = hole.child("Splash");
    particles(node.child("Rings"), Order::kGround + 3,
              {.sprite = art::ripple,
               .rate = 7,
               .burst = 1,
               .duration = 0.3F,
               .lifetime = 0.7F,
               .speed = 0,
               .size = 1,
               .endScale = 4.6F,
               .fadeOut = 0.6F});
    // Drops leave at anything from half the force to all of it, 9.5 to 19 for a force of 19, so
    // they do not fly as one ring.
    return particles(node, Order::kAbove,
                     {.sprite = art::drop,
                      .burst = drops,
                      .lifetime = {0.35F, 0.6F},
                      .speed = {force / 2, force},
                      .size = {0.55F, 0.95F},
                      .radius = 0.6F,
                      .drag = 3,
                      .endScale = 0.5F,
                      .fadeOut = 0.25F,
                      .alignsToMotion = true});
}

void hole(Node& root, ControllerPinguini& match) {
    Node& node = root.child("Hole").tagged(kHoleTag).onLayer(kHoleLayer);
    // Smaller than the hole by a penguin's radius. A body of that radius touches the trigger when
    // its middle is kHoleRadius from the centre, so a penguin falls when its middle passes the
    // rim, not when its edge does.
    node.add<CircleCollider2D>(kHoleRadius - kPenguinRadius)->setTrigger();
    match.raggioBuco = kHoleRadius + 1.9F;  // Room for a penguin to eat without falling in.
    match.spruzzoBuco = splash(node, 26, 19);
    match.particelleSchizzo = splash(node, 9, 11);
    match.souniSchizzo = anyOf(sound::leap);
}

void shoal(Node& root, ControllerPinguini& match) {
    match.poolPesci = poolOf(root, "Fish", fish, kMostFish);
    // The pool may not grow, so kMostFish is a hard limit: with ten fish out, a throw finds none
    // until one is eaten.
    match.poolPesci->canExpand = false;
    match.poolPesci->callbackInizializzazione.bind(match, &ControllerPinguini::PoolInizializzato);
    // The half extents go both ways from the middle, so the area is 13.8 by 26 units. It includes
    // the hole, which raggioBuco keeps clear.
    match.areaDiGioco = Box(Vec3(-kHalfLandingArea), Vec3(kHalfLandingArea));
    match.intervalloSogliaLanciaPesceMinimo = {1.4F, 2.4F};
    match.intervalloSogliaLanciaPesceMassimo = {0.4F, 1.5F};
    match.tempoGiocoPerPesciMassimi = 30;
}

}  // namespace

void tree(Node& root) {
    ControllerPinguini& match = *root.add<ControllerPinguini>();
    match.punteggioPerVincere = kWinningScore;
    // The two ranges do not overlap: the weakest hard opponent, at 0.88, still beats the strongest
    // medium one, at 0.85.
    match.intervalloDifficoltaMedium = {0.62F, 0.85F};
    match.intervalloDifficoltaHard = {0.88F, 1};

    camera2D(root, kField, Palette::kSea);
    scenery(root);
    // The outline takes full sizes, hence the doubling of the half extents.
    wallRound(root.child("Snow bank"), roundedRectangle(kHalfRink * 2, kCornerRadius));
    hole(root, match);
    shoal(root, match);
    match.giocatoreRosso = penguin(root, match, Giocatore::ROSSO);
    match.giocatoreBlu = penguin(root, match, Giocatore::BLU);
    // Blue is the side that the computer can play, so it is the blue stick that the match gets as
    // the computer's controls.
    match.controlliGiocatoreCPU = match.giocatoreBlu->joystick->node();
}

}  // namespace brenvale::penguins
