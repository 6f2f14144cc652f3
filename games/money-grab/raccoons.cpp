#include "app/content/kit/loops.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/money-grab/Content.h"
#include "games/money-grab/ControllerRubasoldi.h"
#include "games/money-grab/RaccoonLook.h"
#include "games/money-grab/layout.h"
#include "games/money-grab/parts.h"

namespace brenvale::money_grab {
namespace {

/// Where red's raccoon sits, beside its safe at the table's end, by the foot of its body; its size.
constexpr Vec2 kRaccoonFoot{-3.45F, -7.45F};
constexpr float kRaccoonScale = 0.72F;
/// The middle of the picture above its foot, and the eyes and the mouth on it, in world units of the
/// picture before its scale.
constexpr Vec3 kPictureAboveFoot{0, 1.2F, 0};
constexpr Vec3 kEyes{0, 0.18F, 0};
constexpr Vec3 kMouth{0, -0.33F, 0};
/// The idle sway: degrees either way, and cycles a second; blue's a little slower, so they never keep step.
constexpr float kSwayDegrees = 3;
constexpr float kSwayRed = 0.45F;
constexpr float kSwayBlue = 0.38F;
/// Drawing order: over the table, under the money and the claws.
constexpr int kBodyOrder = Order::kPiece + 1;
constexpr int kFaceOrder = Order::kPiece + 2;

}  // namespace

void raccoon(Node& root, Ref<ControllerRubasoldi> match, Giocatore side) {
    Node& foot = root.child(bySide(side, "Red raccoon", "Blue raccoon"))
                     .at(Vec3(forSide(side, kRaccoonFoot)))
                     .turned(uprightFor(side))
                     .scaled(kRaccoonScale);
    Node& sway = foot.child("Sway");
    swing(sway, kSwayDegrees, bySide(side, kSwayRed, kSwayBlue));
    Node& head = sway.child("Head").at(kPictureAboveFoot);
    picture(head, bySide(side, art::raccoonRed, art::raccoonBlue), kBodyOrder);

    const Ref<RaccoonLook> look = foot.add<RaccoonLook>();
    look->match = match;
    look->side = side;
    look->head = head;
    look->blinkEvery = bySide(side, 3.3F, 3.9F);
    look->eyes = picture(head, art::raccoonEyes, kFaceOrder, kEyes);
    look->eyesOpen = art::raccoonEyes;
    look->eyesShut = art::raccoonEyesShut;
    look->pupils = picture(head, art::raccoonPupils, kFaceOrder + 1, kEyes)->node();
    look->mouthSmile = picture(head, art::raccoonSmile, kFaceOrder, kMouth)->node();
    look->mouthGrin = picture(head, art::raccoonGrin, kFaceOrder, kMouth)->node();
    look->mouthGasp = picture(head, art::raccoonGasp, kFaceOrder, kMouth)->node();
    look->mouthGrin->setActive(false);
    look->mouthGasp->setActive(false);
}

}  // namespace brenvale::money_grab
