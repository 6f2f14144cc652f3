#include "app/content/kit/stage.h"
#include "games/sushi/Content.h"
#include "games/sushi/layout.h"
#include "games/sushi/parts.h"

namespace brenvale::sushi {
namespace {

/// Side dishes on the wood beside the runner, at red's end and, turned, at blue's. They keep clear of the
/// score on the left edge and the exit button on the right.
struct Dish {
    Vec2 place;
    float degrees;
};
constexpr Dish kSoy{{3.85F, -5.3F}, 0};
constexpr Dish kCondiments{{-3.75F, -5.6F}, -12};
constexpr Dish kCup{{-3.9F, 4.7F}, 0};
constexpr Dish kSecondSoy{{-3.85F, 5.9F}, 0};
constexpr Dish kSecondCup{{3.9F, 4.9F}, 0};
constexpr Dish kSecondCondiments{{3.7F, 6.3F}, 168};

void dish(Node& root, Sprite sprite, Dish at) {
    picture(root, sprite, Order::kGround + 2, Vec3(at.place))->node().turned(at.degrees);
}

}  // namespace

void scenery(Node& root) {
    // The table's planks with a bamboo runner down the middle, from one cat to the other: one strip as wide
    // as the widest screen, repeated along the table.
    backdrop(root, art::planks, kField);
    dish(root, art::soy, kSoy);
    dish(root, art::condiments, kCondiments);
    dish(root, art::cup, kCup);
    dish(root, art::soy, kSecondSoy);
    dish(root, art::cup, kSecondCup);
    dish(root, art::condiments, kSecondCondiments);
}

}  // namespace brenvale::sushi
