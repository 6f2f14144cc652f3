/*
 * Turns tables of places into patterns of targets, and rings the range with backstops. Each
 * pattern is a hidden node whose SchemaArchery holds its arrows, its targets and the controller;
 * the controller finds them through containerSchemi and lays out one at a time. A hit travels the
 * other way: the target's event sets off the burst, then the pattern tells the controller. The
 * patterns share one set of emitters, made before the first target.
 */
#include <array>
#include <span>

#include "app/content/Content.h"
#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "games/archery/BersaglioArchery.h"
#include "games/archery/Content.h"
#include "games/archery/SchemaArchery.h"
#include "games/archery/layout.h"
#include "games/archery/parts.h"

namespace brenvale::archery {
namespace {

struct Target {
    Vec2 place;
    /// Of the usual size.
    float size = 1;
};

// The arrow count is for each bow, not for the two together.
struct Pattern {
    int arrows;
    std::span<const Target> targets;
};

// In the order in which the computer aims at them. Each is the same seen from either end, so that
// neither side stands nearer.
constexpr std::array kRow{Target{{-3, 0}}, Target{{0, 0}}, Target{{3, 0}}};
// Three arrows for four targets can still do, since an arrow flies on through what it hits: the
// first and the last both stand at x 0, in line with the bow.
constexpr std::array kDiamond{Target{{0, 2.6F}}, Target{{-2.8F, 0}}, Target{{2.8F, 0}}, Target{{0, -2.6F}}};
constexpr std::array kPairs{Target{{-3.4F, 1.8F}, 0.8F}, Target{{3.4F, -1.8F}, 0.8F},
                            Target{{3.4F, 1.8F}, 0.8F}, Target{{-3.4F, -1.8F}, 0.8F}};
constexpr std::array kBullseye{Target{{0, 0}, 1.45F}};
constexpr std::array kColumn{Target{{0, 3}, 0.7F}, Target{{0, 0}, 0.7F}, Target{{0, -3}, 0.7F}};
// A half turn takes (x, y) to (-x, -y): (-1.6, 3.6) pairs with (1.6, -3.6), (2.6, 1.4) with (-2.6,
// -1.4), and the middle one with itself. A target that is moved needs its twin moved too.
constexpr std::array kScatter{Target{{-1.6F, 3.6F}, 0.7F}, Target{{2.6F, 1.4F}, 0.7F}, Target{{0, 0}, 0.7F},
                              Target{{-2.6F, -1.4F}, 0.7F}, Target{{1.6F, -3.6F}, 0.7F}};
constexpr std::array kWings{Target{{-4, 3.4F}, 0.85F}, Target{{4, -3.4F}, 0.85F}, Target{{4, 3.4F}, 0.85F},
                            Target{{-4, -3.4F}, 0.85F}};

// One is picked at random for each lay-out, so the order here does not matter. A count above
// kArrowsInQuiver would ask for more quiver arrows than that pool is built with.
constexpr std::array kPatterns{Pattern{3, kRow},      Pattern{3, kDiamond}, Pattern{3, kPairs},
                               Pattern{1, kBullseye}, Pattern{2, kColumn},  Pattern{4, kScatter},
                               Pattern{3, kWings}};

constexpr float kSecondsIn = 0.25F;
constexpr float kSecondsOut = 0.2F;  // Well inside the pause before the field is cleared.

/// Straw flies from a target that an arrow bursts, with bits in the colour of the side that hit it.
struct Bursts {
    Ref<ParticleEmitter> straw;
    // Indexed by the side's enum value, which must therefore be 0 or 1.
    std::array<Ref<ParticleEmitter>, 2> bits;

    void at(Vec3 place, Giocatore side) const {
        // A hit fires two of the three emitters, 14 straws and 12 bits; the other side's bits stay
        // quiet.
        for (const Ref<ParticleEmitter>& emitter : {straw, bits[static_cast<std::size_t>(side)]}) {
            emitter->node().setPosition(place);
            emitter->emit(emitter->style.burst);
        }
    }
};

Bursts bursts(Node& root) {
    Node& node = root.child("Bursts");
    Bursts made;
    made.straw = particles(node.child("Straw"), Order::kAbove - 2,
                           {.sprite = art::straw,
                            .burst = 14,
                            .lifetime = {0.35F, 0.6F},
                            .speed = {3, 7},
                            .size = {0.25F, 0.4F},
                            .angle = {0, 360},
                            .spin = {-400, 400},
                            .drag = 5,
                            .endScale = 0.6F});
    for (const Giocatore side : kSides) {
        made.bits[static_cast<std::size_t>(side)] =
            particles(node.child("Bits"), Order::kAbove - 1,
                      {.sprite = shared::art::confetti,
                       .burst = 12,
                       .lifetime = {0.4F, 0.7F},
                       .speed = {4, 9},
                       .size = {0.2F, 0.3F},
                       .angle = {0, 180},
                       .spin = {-500, 500},
                       .palette = {colorOf(side), colorOf(side), Palette::kSun},
                       .drag = 4});
    }
    return made;
}

void target(Node& pattern, SchemaArchery& schema, Target made, const Bursts& effects) {
    Node& node = pattern.child("Target").at(made.place).scaled(made.size).onLayer(kTargetLayer);
    // The face is pinned to a straw boss, which casts the shadow.
    shapedShadow(node, art::bossShadow, {0.14F, -0.18F});
    picture(node, art::boss, Order::kPiece - 1);
    picture(node, art::target, Order::kPiece);

    const Ref<BersaglioArchery> bersaglio = node.add<BersaglioArchery>();
    bersaglio->schema = schema;
    bersaglio->myCollider = node.add<CircleCollider2D>(kTargetRadius);
    // Matches the arrow's own filter: targets ignore all but arrows, and arrows all but targets,
    // so neighbouring targets never set each other off.
    bersaglio->myCollider->setTrigger().ignoreLayers(~LayerMask(kArrowLayer));
    // The emitters are captured by value because `effects` is a local of patterns(), gone by the
    // time a target is hit. The node is captured by reference and read at the hit.
    bersaglio->eventoColpito.bind(bersaglio, [effects, &node = bersaglio->node()](Giocatore side) {
        effects.at(node.position(), side);
    });
    // Unlike the arrows, a target does not pop in on being enabled: it waits for Resetta to call
    // Appari.
    bersaglio->transizione = popping(
        node, {.secondsIn = kSecondsIn, .secondsOut = kSecondsOut, .springsIn = true, .springsOut = true});
}

}  // namespace

void patterns(Node& root, ControllerArchery& match) {
    const Bursts effects = bursts(root);
    Node& container = root.child("Patterns");
    match.containerSchemi = container;
    for (const Pattern& made : kPatterns) {
        Node& node = container.child("Pattern").hidden();
        const Ref<SchemaArchery> schema = node.add<SchemaArchery>();
        schema->munizioni = made.arrows;
        schema->controllerLivello = match;
        for (const Target& each : made.targets) target(node, *schema, each, effects);
        // Has to follow the loop: taken earlier, the list would miss the targets, and the
        // controller counts and stands up only what is in it.
        schema->PrendiBersagli();
    }
}

void backstops(Node& root) {
    // A frame round all that can be seen, so that a ray in any direction ends on it.
    const Vec2 view = widestView(kField);
    constexpr float kThickness = 2;
    Node& frame = root.child("Backstops").onLayer(kBackstopLayer);
    // Each pass adds one bar across an end and one along a side. For a view 22 high, the end bar
    // is centred at (22 + 2) / 2 = 12 and spans 11 to 13, so its inner edge lies on the view's.
    // The extra two thicknesses of length close the corners, where a diagonal ray could slip out.
    for (const float end : {-1.F, 1.F}) {
        frame.child("Backstop")
            .at({0, end * (view.y + kThickness) / 2})
            .add<BoxCollider2D>(Vec2{view.x + 2 * kThickness, kThickness})
            ->setTrigger()
            .ignoreLayers(LayerMask::all());
        frame.child("Backstop")
            .at({end * (view.x + kThickness) / 2, 0})
            .add<BoxCollider2D>(Vec2{kThickness, view.y + 2 * kThickness})
            ->setTrigger()
            .ignoreLayers(LayerMask::all());
    }
}

}  // namespace brenvale::archery
