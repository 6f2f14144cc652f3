#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/beach-volley/Content.h"
#include "games/beach-volley/layout.h"
#include "games/beach-volley/parts.h"

namespace brenvale::beach_volley {
namespace {

/// The rope round the court stands this far outside its lines.
constexpr float kLineWidth = 0.3F;

/// A decoration pinned to one side of the screen, at a height of the beach.
Ref<AncoraAiBordi> pinned(Node& root, Sprite sprite, float y, bool left, float inset) {
    Node& node = root.child(left ? "Umbrella" : "Palms").at({0, y});
    picture(node, sprite, Order::kAbove + 20);
    const Ref<AncoraAiBordi> anchor = node.add<AncoraAiBordi>();
    anchor->left = left;
    anchor->right = !left;
    anchor->offset = {left ? inset : -inset, 0};
    return anchor;
}

/// The sea's strip runs down the left of the widest screen, its froth just in sight on the narrowest.
constexpr float kSeaMiddle = -12;
constexpr float kSeaWidth = 5;

void sea(Node& root) {
    const Ref<SpriteRenderer> water = picture(root, art::sea, Order::kGround + 1, {kSeaMiddle, 0});
    water->setTiled({kSeaWidth, widestView(kField).y + 4});
    Node& node = water->node();
    constexpr float kSwell = 4;  // Seconds a swell; more laps slower.
    loop(node, Clip("Swell", kSwell).move(node, {{0, {}}, {kSwell / 2, {0.35F, 0.2F}}, {kSwell, {}}}));
}

/// Things left on the sand behind each end; blue's lie the other way round.
void ends(Node& root) {
    for (const Giocatore side : kSides) {
        putProps(root, side, Order::kGround + 3,
                 {{art::towel, {5.6F, -18.6F}, 84},
                  {art::bucket, {-4.6F, -18}},
                  {art::shell, {-1.2F, -17.4F}, 20, 0.9F},
                  // Only tall screens show these.
                  {art::castle, {2.4F, -22.2F}, -8},
                  {art::flipflops, {-5.4F, -22.6F}, 15},
                  {art::starfish, {8.4F, -23}, 25}});
    }
}

/// And beside the court, on the dry side and, for wide screens, on the wet one.
void sides(Node& root) {
    putProps(root, Giocatore::ROSSO, Order::kGround + 3,
             {{art::starfish, {10, 12.5F}, 10},
              {art::shell, {9.7F, 7.5F}, -30},
              {art::shell, {9.8F, -16.9F}, 140, 0.8F},
              {art::flipflops, {13.2F, 12}, -20},
              {art::bucket, {12.8F, 4.4F}},
              {art::starfish, {-13.4F, 10}, -15},
              {art::shell, {-13, -15}, 60}});
}

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::sand, kField);
    sea(root);
    ends(root);
    sides(root);
    picture(root, art::lines, Order::kGround + 2)
        ->setSliced(kHalfCourt * 2 + Vec2{kLineWidth, kLineWidth} * 2);
    picture(root, art::net, Order::kAbove);
}

void decorations(Node& root, ControllerCrabbyVolley& match) {
    match.scriptOmbrellone = pinned(root, art::umbrella, 4, /*left=*/true, 1.2F);
    match.scriptPalme = pinned(root, art::palm, -6, /*left=*/false, 1);
}

void wave(Node& root, ControllerCrabbyVolley& match) {
    // It washes in from the left, over the court, and draws back again: a froth that repeats down the
    // screen, and plain water behind it.
    constexpr float kReach = 12;
    constexpr float kFrothWidth = 2.5F;
    constexpr float kWaterWidth = 30;
    const float height = widestView(kField).y + 4;
    Node& node = root.child("Wave").at({-kField.x / 2 - 1 + kReach, 0});
    picture(node, art::waveEdge, Order::kAbove + 30, {-kFrothWidth / 2, 0})->setTiled({kFrothWidth, height});
    picture(node, art::water, Order::kAbove + 30, {-kFrothWidth - kWaterWidth / 2 + 0.3F, 0})
        ->setSliced({kWaterWidth, height});
    Transizione& wash = *node.add<Transizione>();
    wash.timeIndipendent = false;
    wash.animazioneEntrata.MOVIMENTO = wash.animazioneUscita.MOVIMENTO = true;
    wash.animazioneEntrata.movimento.parametri = {0, 0.45F, CurvaAnimazione::Logaritmica()};
    wash.animazioneEntrata.movimento.vettoreMovimento = {-kReach - 14, 0};
    wash.animazioneUscita.movimento.parametri = {0.1F, 0.6F, CurvaAnimazione::Esponenziale()};
    wash.animazioneUscita.movimento.vettoreMovimento = {-kReach - 14, 0};
    wash.animazioneEntrata.SUONO = true;
    wash.animazioneEntrata.suono.suono = {sound::wave};
    wash.animazioneEntrata.eventoAnimazioneFinita.evento.bind(Ref(wash), &Transizione::BottoneScompari);
    node.setActive(false);
    match.onda = wash;
}

}  // namespace brenvale::beach_volley
