#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/content/kit/loops.h"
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

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::sand, kField);
    picture(root, art::lines, Order::kGround + 2)
        ->setSliced(kHalfCourt * 2 + Vec2{kLineWidth, kLineWidth} * 2);
    picture(root, art::net, Order::kAbove);
}

void decorations(Node& root, ControllerCrabbyVolley& match) {
    match.scriptOmbrellone = pinned(root, art::umbrella, 4, /*left=*/true, 1.2F);
    match.scriptPalme = pinned(root, art::palm, -6, /*left=*/false, 1);
}

void wave(Node& root, ControllerCrabbyVolley& match) {
    // It washes in from the left, over the court, and draws back again.
    constexpr float kReach = 12;
    Node& node = root.child("Wave").at({-kField.x / 2 - 1 + kReach, 0});
    picture(node, art::wave, Order::kAbove + 30);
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
