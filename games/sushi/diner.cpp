#include <numbers>

#include "VelmoFramework/Scripts/input/TriggerCollisionCallback.h"
#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "app/content/Palette.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/sushi/BacchetteSushi.h"
#include "games/sushi/Content.h"
#include "games/sushi/ControllerSushi.h"
#include "games/sushi/DinerLook.h"
#include "games/sushi/layout.h"
#include "games/sushi/parts.h"

namespace brenvale::sushi {
namespace {

/// How far the tips of closed chopsticks stay apart, in world units.
constexpr float kTipsShut = 0.16F;
/// The chopsticks lean out from their tips towards the paws, in degrees.
constexpr float kChopstickLean = 14;

/// The computer's cue: a small circle upstream of blue's pinch spot, placed so that a piece at full speed
/// enters it kCueLeadSeconds before it lies under the chopsticks.
constexpr float kCueRadius = 0.2F;
constexpr float kFullSpeedDegreesPerSecond = 600;

float cueDegrees() {
    const float lead = kCueLeadSeconds * kFullSpeedDegreesPerSecond;
    const float reach = (kPieceRadius + kCueRadius) / kRingRadius * 180 / std::numbers::pi_v<float>;
    return -90 + lead - reach;
}

/// The pinch spot's ring is drawn with this radius, and shown this faint.
constexpr float kSpotRadius = 0.86F;
constexpr float kSpotAlpha = 0.8F;

/// The flash of an empty pinch: a dark glow over the side's end of the table, hidden until then.
constexpr Color kFlashFrom = Color::hex(0x26233A).withAlpha(0);
constexpr Color kFlashTo = Color::hex(0x26233A).withAlpha(0.45F);
constexpr Vec2 kFlashPlace{0, -6.2F};

/// The cat's head, whose open mouth is at the side's mouth, and its body, which reaches past the table's end
/// on the tallest screens.
constexpr Vec2 kHead{0, -6.0F};
constexpr Vec2 kEyes{0, 0.3F};
constexpr Vec2 kMouthOnHead{kMouth.x - kHead.x, kMouth.y - kHead.y};
/// The paw that holds each chopstick, along it from the tip.
constexpr float kPawAlong = 3.95F;

void cat(Node& diner, DinerLook& look) {
    Node& head = diner.child("Cat").at(Vec3(kHead));
    look.head = head;
    picture(head, bySide(look.side, art::catRed, art::catBlue), Order::kPiece + 2);
    look.eyes = picture(head, art::eyes, Order::kPiece + 3, Vec3(kEyes));
    look.eyesOpen = art::eyes;
    look.eyesShut = art::eyesShut;
    look.mouthShut = picture(head, art::mouthShut, Order::kPiece + 3, Vec3(kMouthOnHead))->node();
    look.mouthOpen = picture(head, art::mouthOpen, Order::kPiece + 3, Vec3(kMouthOnHead))->node();
    look.mouthOpen->setActive(false);
}

Ref<Node> chopstick(Node& diner, float hand, Ref<SpriteRenderer>& band) {
    Node& stick = diner.child(hand < 0 ? "Left chopstick" : "Right chopstick")
                      .at(Vec3{hand * kTipsOpen / 2, kTips.y, 0})
                      .turned(hand * kChopstickLean);
    shapedShadow(stick, art::chopstick, {0.12F, -0.2F, 0}, Order::kPiece + 28);
    picture(stick, art::chopstick, Order::kPiece + 30);
    band = picture(stick, art::band, Order::kPiece + 31);
    picture(stick, art::paw, Order::kPiece + 32, Vec3{0, -kPawAlong, 0});
    return stick;
}

}  // namespace

Ref<BacchetteSushi> diner(Node& root, Ref<ControllerSushi> match, Giocatore side) {
    Node& node = root.child(bySide(side, "Red diner", "Blue diner")).turned(uprightFor(side));
    const Ref<BacchetteSushi> sticks = node.add<BacchetteSushi>();
    sticks->controller = match;
    sticks->giocatore = side;
    sticks->posizioneSushi = marker(node, Vec3(kPinch));
    sticks->raggioCerchioSushi = kPinchRadius;
    sticks->layerMaskSushi = LayerMask(kPieceLayer);
    sticks->bocca = marker(node, Vec3(kMouth));

    const Ref<DinerLook> look = node.add<DinerLook>();
    look->match = match;
    look->side = side;
    look->chopsticks = sticks;
    cat(node, *look);

    sticks->bacchettaSinistra = chopstick(node, -1, sticks->etichettaColorataSX);
    sticks->bacchettaDestra = chopstick(node, 1, sticks->etichettaColorataDX);
    sticks->posizioneSinistraDaRaggiungere = marker(node, Vec3{-kTipsShut / 2, kTips.y, 0});
    sticks->posizioneDestraDaRaggiungere = marker(node, Vec3{kTipsShut / 2, kTips.y, 0});

    // The pinch spot, in the side's colour, under the pieces.
    picture(node, art::spot, Order::kGround + 8, Vec3(kPinch))
        ->setColor(colorOf(side).withAlpha(kSpotAlpha))
        .node()
        .scaled(kPinchRadius / kSpotRadius);

    sticks->visualizzazioneDanno = picture(node, art::flash, Order::kAbove, Vec3(kFlashPlace));
    sticks->visualizzazioneDanno->node().setActive(false);
    sticks->coloreSfondo = kFlashFrom;
    sticks->coloreVisualizzazioneDanno = kFlashTo;
    sticks->curvaAnimazioneDanno = CurvaAnimazione::Pulse();

    Node& controls = node.child("Controls");
    sticks->triggerTouchable = touchArea2D(controls, halfOf(kField, Giocatore::ROSSO));
    sticks->triggerTouchable->eventiTocco.onPress.bind(sticks, &BacchetteSushi::OnPress);
    if (IsBlu(side)) {
        match->controlliGiocatoreCPU = controls;
        Node& cue = node.child("Cue").at(Vec3(onRing(cueDegrees()))).onLayer(kCueLayer);
        cue.add<CircleCollider2D>(kCueRadius)->setTrigger().ignoreLayers(~LayerMask(kPieceLayer));
        TriggerCollisionCallback& enter = *cue.add<TriggerCollisionCallback>();
        enter.dimensione = TriggerCollisionCallback::Dimensioni::Bidimensionale2D;
        enter.eventiTrigger2D.eventoTriggerEnter2D.bind(sticks, &BacchetteSushi::PizzicoCPU);
    }
    return sticks;
}

}  // namespace brenvale::sushi
