#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/fireworks/Content.h"
#include "games/fireworks/FireworkPowerUp.h"
#include "games/fireworks/GirandolaRazzi.h"
#include "games/fireworks/MuroFireworks.h"
#include "games/fireworks/layout.h"
#include "games/fireworks/parts.h"

namespace brenvale::fireworks {
namespace {

/// World units: how far the frame's walls reach past the field, and how thick they are.
constexpr float kFrameThickness = 1;
/// World units of wall below the part that rockets strike, and its shade.
constexpr float kFootHeight = 2.2F;
constexpr Color kFootShade{0.78F, 0.78F, 0.82F, 1};
/// Seconds of the wall's flash, coming and going.
constexpr float kFlashIn = 0.06F;
constexpr float kFlashOut = 0.5F;

Ref<Transizione> flash(Node& wall) {
    Node& node = wall.child("Flash");
    picture(node, art::flash, Order::kAbove)->setSliced({widestView(kField).x, kWallHeight + 0.8F});
    Transizione& shown = *node.add<Transizione>();
    shown.timeIndipendent = false;
    shown.animazioneEntrata.OPACITA = true;
    shown.animazioneEntrata.opacita.parametri = {0, kFlashIn, CurvaAnimazione::Lineare()};
    shown.animazioneUscita.OPACITA = true;
    shown.animazioneUscita.opacita.parametri = {0, kFlashOut, CurvaAnimazione::Lineare()};
    shown.animazioneEntrata.eventoAnimazioneFinita.evento.bind(Ref(shown), &Transizione::BottoneScompari);
    node.setActive(false);
    return shown;
}

}  // namespace

void wall(Node& root, Ref<GirandolaRazzi> wheel) {
    const Giocatore side = wheel->giocatore;
    Node& node =
        root.child(bySide(side, "Red wall", "Blue wall")).at(forSide(side, kWallPlace)).onLayer(kWallLayer);
    node.setLocalEuler({0, 0, uprightFor(side)});
    // The picture reaches every edge of the widest screen; the trigger, the field's.
    picture(node, bySide(side, art::wallRed, art::wallBlue), Order::kGround + 5)
        ->setTiled({widestView(kField).x + 2, kWallHeight});
    // Lower courses of the wall, a shade darker, down past the end of the tallest screen.
    picture(node, bySide(side, art::wallRed, art::wallBlue), Order::kGround + 4,
            {0, -(kWallHeight + kFootHeight) / 2, 0})
        ->setTiled({widestView(kField).x + 2, kFootHeight})
        .setColor(kFootShade);
    // Only the rival's rockets meet a wall: one's own fly through it into the frame.
    node.add<BoxCollider2D>(Vec2{kField.x + 2, kWallHeight})
        ->setTrigger()
        .ignoreLayers(~LayerMask(bySide(side, Layers::kBlu, Layers::kRosso)));
    node.add<MuroFireworks>()->girandolaDiAppartenenza = wheel;
    wheel->spriteDanno = flash(node);
}

void frame(Node& root) {
    Node& node = root.child("Frame");
    const Vec2 half = kField / 2 + Vec2{kFrameThickness / 2, kFrameThickness / 2};
    const Vec2 across{kField.x + 2 * kFrameThickness, kFrameThickness};
    const Vec2 along{kFrameThickness, kField.y + 2 * kFrameThickness};
    for (const auto& [place, size] :
         {std::pair{Vec2{0, half.y}, across}, std::pair{Vec2{0, -half.y}, across},
          std::pair{Vec2{half.x, 0}, along}, std::pair{Vec2{-half.x, 0}, along}}) {
        Node& edge = node.child("Edge").at(place).tagged(Tags::kMuro).onLayer(kWallLayer);
        edge.add<BoxCollider2D>(size)->setTrigger().ignoreLayers(~LayerMask(Layers::kRosso, Layers::kBlu));
    }
}

Ref<FireworkPowerUp> powerUp(Node& root) {
    Node& node = root.child("Power-up").tagged(kPowerUpTag).onLayer(kPowerUpLayer);
    const Ref<FireworkPowerUp> powerUp = node.add<FireworkPowerUp>();
    powerUp->myCollider = node.add<CircleCollider2D>(kPowerUpRadius);
    powerUp->myCollider->setTrigger().ignoreLayers(~LayerMask(Layers::kRosso, Layers::kBlu));
    powerUp->myCollider->setEnabled(false);
    picture(node, art::lantern, Order::kPiece + 5);
    powerUp->suonoComparsa = sound::appear;
    powerUp->suonoPreso = sound::take;
    node.setActive(false);
    return powerUp;
}

}  // namespace brenvale::fireworks
