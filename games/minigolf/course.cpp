#include <array>
#include <cmath>
#include <vector>

#include "app/content/kit/popping.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/walls.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "games/minigolf/BumperLook.h"
#include "games/minigolf/Content.h"
#include "games/minigolf/layout.h"
#include "games/minigolf/parts.h"

namespace brenvale::minigolf {
namespace {

/// Rails and obstacles give back the whole of a bounce, and nothing rubs.
constexpr PhysicsMaterial kLossless{.friction = 0, .bounce = 1};
/// Obstacles' shadows fall down and to the right by this much.
constexpr Vec3 kShadowFall{0.16F, -0.2F, 0};
constexpr Color kShadow{0, 0, 0, 0.22F};
/// The mown stripes across the felt: their height and the distance between their middles.
constexpr float kStripeHeight = 2;
constexpr float kStripeSpacing = 4;
/// The rail's picture reaches this far beyond its inner face.
constexpr float kRailWidth = 0.9F;

/// One obstacle as it stands on blue's half, or across the middle. Red's half gets its twin, turned half
/// round about the middle, so that both sides face the same track.
struct Ostacolo {
    enum class Forma { Blocco, Fungo };

    Forma forma = Forma::Blocco;
    Vec2 centro;
    /// A block's width and height, or a bumper's diameter in x.
    Vec2 misura;
    /// Degrees about z.
    float angolo = 0;
    /// It stands on the middle and has no twin.
    bool alCentro = false;
};

struct Pista {
    std::vector<Ostacolo> ostacoli;
    /// Where the computer lets go from blue's tee for a shot that drops.
    Vec2 lancioPerfetto;
};

constexpr auto kBlocco = Ostacolo::Forma::Blocco;
constexpr auto kFungo = Ostacolo::Forma::Fungo;

/// Track 0 is the one that the match opens on.
std::vector<Pista> piste() {
    return {
        // A bumper in the way, and two stones to bank past.
        {{{kFungo, {0, 0}, {3.6F, 3.6F}, 0, true}, {kBlocco, {-4.5F, 5}, {2, 2}, 45}}, {-6.67F, 8.87F}},
        // A zigzag between two long bars.
        {{{kBlocco, {-2.5F, 4}, {9, 0.8F}, 0}}, {-5.36F, 15.5F}},
        // A gate in a wall across the middle, with a bumper before it on either side.
        {{{kBlocco, {-4.75F, 0}, {4.5F, 0.8F}, 0}, {kFungo, {0, 5}, {2, 2}, 0}}, {5.36F, 15.5F}},
        // Four diamonds and a pebble between them.
        {{{kBlocco, {-3, 3}, {2.2F, 2.2F}, 45},
          {kBlocco, {3, 3}, {2.2F, 2.2F}, 45},
          {kFungo, {0, 0}, {1.8F, 1.8F}, 0, true}},
         {2.76F, 4.57F}},
        // A slalom through bumpers.
        {{{kFungo, {-3, 6}, {2.4F, 2.4F}, 0}, {kFungo, {3, 2}, {2.4F, 2.4F}, 0}}, {0, 18}},
        // Funnels before each tee, and a diamond between them.
        {{{kBlocco, {-4.5F, 7.5F}, {5, 0.8F}, -30},
          {kBlocco, {4.5F, 7.5F}, {5, 0.8F}, 30},
          {kBlocco, {0, 0}, {3, 3}, 45, true}},
         {1.31F, 17.88F}},
        // A chicane round a post.
        {{{kBlocco, {3, 6}, {8, 0.8F}, 0}, {kFungo, {0, 0}, {1.6F, 1.6F}, 0, true}}, {5, 6.1F}},
    };
}

void rails(Node& root, ControllerMinigolf& match) {
    Node& node = root.child("Rails").onLayer(kCourseLayer);
    wallRound(node, roundedRectangle(kHalfCourse * 2, kCourseCorner))->setMaterial(kLossless);
    const Vec2 outer = (kHalfCourse + Vec2{kRailWidth, kRailWidth}) * 2;
    match.sfondoCampo = picture(node, art::rail, Order::kGround + 2)->setSliced(outer);
}

/// A round bumper with a face, which squashes when the ball bounces off it.
void bumper(Node& node, Vec2 size) {
    picture(node, art::bumper, Order::kShadow, kShadowFall)->setSize(size).setColor(kShadow);
    BumperLook& look = *node.add<BumperLook>();
    look.body = node.child("Body");
    picture(*look.body, art::bumper, Order::kPiece - 2)->setSize(size);
    look.eyesOpen = picture(*look.body, art::eyesOpen, Order::kPiece - 1);
    look.eyesOpen->setSize(size);
    look.eyesShut = picture(*look.body, art::eyesShut, Order::kPiece - 1);
    look.eyesShut->setSize(size).setEnabled(false);
    look.blinkPeriod = 2.6F + std::abs(node.localPosition().x + node.localPosition().y) * 0.13F;
}

void obstacle(Node& track, PistaMinigolf& pista, const Ostacolo& ostacolo, Vec2 centro, bool isShown) {
    Node& node = track.child("Obstacle").at(centro).turned(ostacolo.angolo).onLayer(kCourseLayer);
    if (ostacolo.forma == kFungo) {
        node.add<CircleCollider2D>(ostacolo.misura.x / 2)->setMaterial(kLossless);
        bumper(node, ostacolo.misura);
    } else {
        node.add<BoxCollider2D>(ostacolo.misura)->setMaterial(kLossless);
        picture(node, art::block, Order::kShadow, kShadowFall)->setSliced(ostacolo.misura).setColor(kShadow);
        picture(node, art::block, Order::kPiece - 2)->setSliced(ostacolo.misura);
    }
    pista.listaOstacoli.emplace_back(&popping(node, {.springsIn = true, .realTime = false}));
    if (!isShown) node.hidden();
}

void track(Node& root, ControllerMinigolf& match, const Pista& layout, int index) {
    Node& node = root.child("Track");
    PistaMinigolf& pista = *node.add<PistaMinigolf>();
    pista.posizioneLancioCpuPerfetto = marker(node, layout.lancioPerfetto);
    for (const Ostacolo& ostacolo : layout.ostacoli) {
        obstacle(node, pista, ostacolo, ostacolo.centro, index == 0);
        if (!ostacolo.alCentro) obstacle(node, pista, ostacolo, -ostacolo.centro, index == 0);
    }
    match.listaPiste.emplace_back(&pista);
}

}  // namespace

void course(Node& root, ControllerMinigolf& match) {
    picture(root, art::felt, Order::kGround + 1)->setSliced(kHalfCourse * 2);
    for (float y = -2.5F * kStripeSpacing; y < 3 * kStripeSpacing; y += kStripeSpacing) {
        picture(root, art::stripe, Order::kGround + 1, {0, y, 0})
            ->setSliced({kHalfCourse.x * 2, kStripeHeight});
    }
    rails(root, match);
    int index = 0;
    for (const Pista& layout : piste()) track(root, match, layout, index++);
}

}  // namespace brenvale::minigolf
