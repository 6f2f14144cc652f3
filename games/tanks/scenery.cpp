#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/tanks/Content.h"
#include "games/tanks/layout.h"
#include "games/tanks/parts.h"

namespace brenvale::tanks {
namespace {

constexpr int kPropOrder = Order::kGround + 1;

/// What stands behind a side's end. The outer props show only on tall or wide screens.
void camp(Node& root, Giocatore side) {
    const auto prop = [&](Sprite sprite, Vec2 place) { putProp(root, side, kPropOrder, {sprite, place}); };
    prop(bySide(side, art::tentRed, art::tentBlue), {0, -9.3F});
    prop(art::palm, {-6.5F, -7.3F});
    prop(art::palm, {5.9F, -11.9F});
    prop(art::palm, {7.7F, -2.6F});
    prop(art::palm, {-3.3F, -12.9F});
    prop(art::supplies, {1.7F, -12.3F});
    prop(art::supplies, {-7.3F, -3.4F});
    // Under the sticks, for the end that the computer leaves bare.
    prop(art::supplies, {-3.55F, -9.2F});
    prop(art::bush, {3.2F, -8.9F});
    prop(art::bush, {3.9F, -9.6F});
    for (const Vec2 place : {Vec2{5.75F, -7.2F}, Vec2{-5.9F, -11.2F}, Vec2{7.4F, -9}, Vec2{-1, -12.1F},
                             Vec2{6.9F, -5.6F}, Vec2{-7.7F, -10.2F}, Vec2{-7.2F, -1.2F}})
        prop(art::bush, place);
}

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::grass, kField);
    for (const Giocatore side : kSides) camp(root, side);
}

}  // namespace brenvale::tanks
