#include <array>

#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/archery/Content.h"
#include "games/archery/layout.h"
#include "games/archery/parts.h"

namespace brenvale::archery {
namespace {

/// Where each deck's front edge runs, and the chalk line that the targets stand beyond.
constexpr float kDeckEdge = -6.9F;
constexpr float kChalkLine = -6.2F;

/// The boards that each archer stands on, from its edge to the end of any screen.
void deck(Node& root, Giocatore side) {
    const Vec2 view = widestView(kField);
    const float depth = view.y / 2 + kDeckEdge;
    Node& node = root.child("Deck").turned(uprightFor(side));
    picture(node, art::deck, Order::kGround, {0, kDeckEdge - depth / 2})->setTiled({view.x, depth});
    picture(node, art::deckEdge, Order::kGround + 1, {0, kDeckEdge - 0.1F});
    picture(node, art::chalk, Order::kGround + 1, {0, kChalkLine});
    picture(node, art::hay, Order::kPiece - 2, {-4.6F, -9.3F})->node().turned(-4);
    picture(node, art::hay, Order::kPiece - 3, {-5.3F, -10.45F})->node().turned(6);
}

/// Bushes along the long sides, which only the wider screens show.
void hedges(Node& root) {
    for (const float x : {-1.F, 1.F}) {
        for (const float y : {-4.F, 1.5F, 6.F}) {
            picture(root, art::bush, Order::kGround + 3, {x * 7.3F, x * y})->node().turned(x * 8);
        }
        for (const float y : {-1.5F, 3.8F})
            picture(root, art::flowers, Order::kGround + 2, {x * 6.9F, x * y});
    }
    picture(root, art::flowers, Order::kGround + 2, {-2.2F, 5.6F});
    picture(root, art::flowers, Order::kGround + 2, {2.2F, -5.6F});
}

/// Clover and daisies across the range, the same seen from either end.
void meadow(Node& root) {
    struct Patch {
        Vec2 place;
        /// Degrees about z, for red's half; blue's twin is turned half round.
        float turn;
    };
    constexpr std::array kPatches{Patch{{-4.3F, 4.7F}, 8}, Patch{{0.9F, 4.1F}, -14}, Patch{{4.5F, 2.3F}, 20},
                                  Patch{{-1.7F, 1.2F}, -6}, Patch{{3.4F, -0.5F}, 12}};
    for (const Patch& patch : kPatches) {
        for (const float end : {-1.F, 1.F}) {
            picture(root, art::clover, Order::kGround + 2, patch.place * end)
                ->node()
                .turned(patch.turn + (end < 0 ? 180.F : 0.F));
        }
    }
}

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::grass, kField);
    for (const Giocatore side : kSides) deck(root, side);
    hedges(root);
    meadow(root);
}

}  // namespace brenvale::archery
