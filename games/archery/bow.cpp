/*
 * Builds one side's equipment: the bow with its string, the archer, the quiver, the arrows and the
 * touch area, all wired to one ArcoArchery. bow() makes the node and the component, then hands
 * them to the helpers, which fill in the component's references as they add nodes. What hangs
 * under the bow's node is placed as red sees it, and turning that node serves blue. Order matters:
 * the pivot and the string's anchors must exist before the archer's hands are hung on them.
 */
#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "app/content/Layers.h"
#include "app/content/Palette.h"
#include "app/content/kit/poolOf.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "games/archery/ArcherLook.h"
#include "games/archery/Content.h"
#include "games/archery/FrecciaArchery.h"
#include "games/archery/layout.h"
#include "games/archery/parts.h"

namespace brenvale::archery {
namespace {

// Offsets above kPiece, from the back: quiver arrows 3, quiver 4, arms 10 and 11, string 12, limbs
// 13, grip 14, hands 15, nocked or flying arrow 20. The helpers add 1 or 2 to these, so moving one
// can run into its neighbour.
constexpr int kArrowOrder = Order::kPiece + 20;
constexpr int kStringOrder = Order::kPiece + 12;
constexpr int kLimbOrder = Order::kPiece + 13;
constexpr int kArcherOrder = Order::kPiece + 10;
constexpr int kQuiverOrder = Order::kPiece + 4;

constexpr Vec2 kArcherPlace{0, -1.45F};
constexpr float kShoulder = 0.62F;

/// Past the far end of any screen, so that an arrow is never seen to stop.
constexpr float kFlight = 24;
// 24 units in 0.75 s make 32 units a second on average.
constexpr float kFlightSeconds = 0.75F;
// Nocking takes half a second and a flight 0.75 s, so two arrows can be in the air while a third
// is made ready.
constexpr int kArrowsInFlight = 3;
// Covers the largest pattern in kPatterns, which gives each bow 4.
constexpr int kArrowsInQuiver = 5;
/// Two world units of pull draw the bow in full.
constexpr float kDrawPerUnit = 0.5F;
// Takes the string's middle from 0.05 at rest to 0.05 - 0.7 = -0.65 on the bow's axis.
constexpr float kFullDraw = 0.7F;
/// The fan of arrows in the quiver, in the quiver's frame.
constexpr Vec2 kQuiverMouth{0.3F, 0.15F};
constexpr float kQuiverFan = 14;

/// Fast off the string, easing as it goes.
Curve flightCurve() {
    // The slopes are relative to the mean speed: the arrow leaves at 1.6 times 32, about 51 units
    // a second, and ends at 0.4 times, about 13.
    return Curve{{0, 0, 1.6F, 1.6F}, {1, 1, 0.4F, 0.4F}};
}

// Makes one copy for the pool, with its owner and side set once for all its flights. The box is
// 0.9 long and centred at 1.45 - 0.45 = 1, so it covers the shaft from 0.55 to the tip at 1.45.
void arrow(Node& node, Giocatore side, Ref<ArcoArchery> owner) {
    node.onLayer(kArrowLayer);
    picture(node, bySide(side, art::arrowRed, art::arrowBlue), kArrowOrder);
    shapedShadow(node, art::arrowShadow, {0.12F, -0.24F});
    // Along the front of the shaft, so that it reaches a target before the arrow seems to.
    node.add<BoxCollider2D>(Vec2{0.16F, 0.9F})
        ->setOffset({0, kArrowLength - 0.45F})
        .setTrigger()
        .ignoreLayers(~LayerMask(kTargetLayer));
    const Ref<FrecciaArchery> freccia = node.add<FrecciaArchery>();
    freccia->distanza = kFlight;
    freccia->curvaSparo = flightCurve();
    freccia->owner = owner;
    freccia->giocatore = side;
    popping(node, {.secondsIn = 0.15F, .onEnable = true});
}

void quiverArrow(Node& node, Giocatore side) {
    picture(node, bySide(side, art::quiverArrowRed, art::quiverArrowBlue), kQuiverOrder - 1);
    popping(node, {.secondsIn = 0.15F, .secondsOut = 0.15F, .springsIn = true, .onEnable = true});
}

void quiver(Node& bowNode, ArcoArchery& bow, Giocatore side) {
    Node& node = bowNode.child("Quiver").at(kQuiverPlace);
    bow.faretra = picture(node, bySide(side, art::quiverRed, art::quiverBlue), kQuiverOrder);
    shapedShadow(node, art::quiverShadow, {0.12F, -0.2F});
    bow.containerFrecceFaretra = marker(node, {0, kQuiverMouth.y});
    // The outer places mirror each other in x and in turn, so the fan stays even about the middle.
    bow.posizionePrimaFreccia = marker(node, {-kQuiverMouth.x, kQuiverMouth.y}).turned(kQuiverFan);
    bow.posizioneUltimaFreccia = marker(node, {kQuiverMouth.x, kQuiverMouth.y}).turned(-kQuiverFan);
    bow.poolFrecceFaretra =
        poolOf(node, "Quiver arrow", [side](Node& copy) { quiverArrow(copy, side); }, kArrowsInQuiver);
    bow.poolFrecceFaretra->onStart = false;
}

void limbs(Node& pivot, ArcoArchery& bow, Giocatore side) {
    const Sprite limb = bySide(side, art::limbRed, art::limbBlue);
    bow.spriteDestro = picture(pivot, limb, kLimbOrder, {0, kGrip});
    bow.spriteSinistro = picture(pivot, limb, kLimbOrder, {0, kGrip});
    // Both limbs use one picture; the left one is mirrored, and its shadow has to be flipped with
    // it.
    bow.spriteSinistro->setFlipX(true);
    picture(pivot, art::grip, kLimbOrder + 1, {0, kGrip});
    shapedShadow(bow.spriteDestro->node(), art::limbShadow, {0.1F, -0.2F});
    shapedShadow(bow.spriteSinistro->node(), art::limbShadow, {0.1F, -0.2F})->setFlipX(true);

    bow.ancoraCordaSinistra = marker(pivot, {-kHalfBow, kStringRest});
    bow.ancoraCordaCentrale = marker(pivot, {0, kStringRest});
    bow.ancoraCordaDestra = marker(pivot, {kHalfBow, kStringRest});
    bow.corda = pivot.child("String").add<LineRenderer>();
    bow.corda->setWidth(0.06F).setColor(Palette::kInk).setOrder(kStringOrder);
}

Ref<LineRenderer> arm(Node& archer, float width, Color color, int order) {
    const Ref<LineRenderer> line = archer.child("Arm").add<LineRenderer>();
    line->setWidth(width).setColor(color).setOrder(order);
    return line;
}

/// Stands behind the bow and reads upright for its side; only its hands turn with the bow.
void archer(Node& bowNode, ArcoArchery& bow, Giocatore side) {
    Node& node = bowNode.child("Archer").at(kArcherPlace);
    const Ref<ArcherLook> look = node.add<ArcherLook>();
    look->bow = bow;
    look->blinkEvery = bySide(side, 3.1F, 3.7F);
    picture(node, bySide(side, art::shouldersRed, art::shouldersBlue), kArcherOrder + 2);
    look->head = node.child("Head").at({});
    look->faces = bySide(side,
                         ArcherLook::Faces{art::archerCalmRed, art::archerBlinkRed, art::archerAimingRed,
                                           art::archerGladRed, art::archerGlumRed},
                         ArcherLook::Faces{art::archerCalmBlue, art::archerBlinkBlue, art::archerAimingBlue,
                                           art::archerGladBlue, art::archerGlumBlue});
    look->face = picture(*look->head, look->faces.calm, kLimbOrder + 1, {0, 0.12F});
    look->shoulders = {marker(node, {-kShoulder, 0.1F}), marker(node, {kShoulder, 0.1F})};
    // One hand hangs from the pivot, just behind the grip at 0.72 - 0.05 = 0.67, and turns with
    // the bow. The other hangs from the string's middle anchor, so it also goes back with the
    // draw.
    look->hands = {picture(*bow.arco, art::hand, kLimbOrder + 2, {0, kGrip - 0.05F})->node(),
                   picture(*bow.ancoraCordaCentrale, art::hand, kLimbOrder + 2)->node()};
    // The sleeve is half as wide and one order higher, which leaves an ink edge of 0.05 on either
    // side of it.
    look->outline = arm(node, 0.2F, Palette::kInk, kArcherOrder);
    look->sleeve = arm(node, 0.1F, colorOf(side), kArcherOrder + 1);
}

void controls(Node& root, ControllerArchery& match, const Ref<ArcoArchery>& bow, Giocatore side) {
    Node& controls = root.child("Controls");
    const Ref<Touchable> area = touchArea2D(controls, halfOf(kField, side));
    area->eventiTocco.onPress.bind(bow, &ArcoArchery::OnPress);
    area->eventiTocco.onKeep.bind(bow, &ArcoArchery::OnKeep);
    area->eventiTocco.onRelease.bind(bow, &ArcoArchery::OnRelease);
    area->eventiTocco.onCancel.bind(bow, &ArcoArchery::OnCancel);
    bow->triggerTouchable = area;
    // The hint is not under the bow's node, so it needs the whole sum, (0, -9.75) for red, and its
    // own placing and turning for the side.
    picture(controls, art::pullHint, Order::kGround + 5, forSide(side, kBowPlace + kArcherPlace))
        ->node()
        .turned(uprightFor(side));
    if (IsBlu(side)) match.controlliGiocatoreCPU = controls;
}

}  // namespace

Ref<ArcoArchery> bow(Node& root, ControllerArchery& match, Giocatore side) {
    Node& node = root.child("Bow").at(forSide(side, kBowPlace)).turned(uprightFor(side));
    const Ref<ArcoArchery> bow = node.add<ArcoArchery>();
    bow->giocatore = side;
    bow->controller = match;
    bow->velocitaThrow = kFlightSeconds;
    bow->sensibilitaCaricamento = kDrawPerUnit;
    bow->tensioneMassimaCorda = kFullDraw;
    bow->suonoFrecciaLanciata = anyOf(sound::shot);
    bow->suonoCordaVuota = sound::dry;
    bow->mascheraRaggioCPU = LayerMask(kTargetLayer, kBackstopLayer);
    // The outer node, not the pivot: it stays still while the bow turns, so the finger's offset is
    // not measured from something that the finger itself is moving.
    bow->centro = node;

    Node& pivot = node.child("Pivot");
    bow->arco = pivot;
    bow->posizioneToccoIniziale = pivot.child("Press");
    limbs(pivot, *bow, side);
    archer(node, *bow, side);
    quiver(node, *bow, side);

    // The lambda holds the side and the bow by value, so it does not depend on this function's
    // locals when a copy is made.
    bow->poolFrecce =
        poolOf(root, "Arrow", [side, bow](Node& copy) { arrow(copy, side, bow); }, kArrowsInFlight);
    bow->poolFrecce->onStart = false;
    controls(root, match, bow, side);
    return bow;
}

}  // namespace brenvale::archery
