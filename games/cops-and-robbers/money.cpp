#include "app/content/kit/loops.h"
#include "app/content/kit/poolOf.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/cops-and-robbers/Content.h"
#include "games/cops-and-robbers/layout.h"
#include "games/cops-and-robbers/parts.h"

namespace brenvale::cops_and_robbers {
namespace {

/// More than a leg can ever bring, so that no spawn turn comes up empty.
constexpr int kCoins = 8;
constexpr int kBanknotes = 2;
/// In world units: how near a thief must come to pick a piece up.
constexpr float kCoinReach = 0.45F;
constexpr float kBanknoteReach = 0.6F;
constexpr int kPieceOrder = Order::kPiece - 2;

/// A piece that pops up where it appears, bobs, and shrinks away when picked up or left at the end.
Tree piece(Sprite sprite, const char* tag, float reach, float bobSeconds) {
    return [=](Node& node) {
        node.tagged(tag).onLayer(kPieceLayer);
        node.add<CircleCollider2D>(reach)->setTrigger().ignoreLayers(~LayerMask(kCharacterLayer));
        popping(node, {.secondsIn = 0.3F, .secondsOut = 0.18F, .springsIn = true, .onEnable = true});
        roundShadow(node, reach * 0.9F, 0.18F);
        Node& shown = picture(node, sprite, kPieceOrder)->node();
        loop(shown, Clip("Bob", bobSeconds)
                        .looping()
                        .move(shown, {{0, {}}, {bobSeconds / 2, {0, 0.12F}}, {bobSeconds, {}}})
                        .turn(shown, {{0, -8}, {bobSeconds / 2, 8}, {bobSeconds, -8}}));
    };
}

}  // namespace

void money(Node& root, ControllerGuardieLadri& match) {
    match.poolMonete = poolOf(root, "Coin", piece(art::coin, kCoinTag, kCoinReach, 1.1F), kCoins);
    match.poolBanconote =
        poolOf(root, "Banknote", piece(art::banknote, kBanknoteTag, kBanknoteReach, 1.4F), kBanknotes);
    for (const Vec2 place : kSpawnPoints) match.postiSpawnMoneta.emplace_back(place);
}

}  // namespace brenvale::cops_and_robbers
