#include "VelmoFramework/Scripts/motion/Pendolo.h"
#include "VelmoFramework/Scripts/motion/Shaker.h"
#include "VelmoFramework/Scripts/motion/SquashStretch.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/bombards/Bombarda.h"
#include "games/bombards/Content.h"
#include "games/bombards/ControllerBombarda.h"
#include "games/bombards/LandingMark.h"
#include "games/bombards/layout.h"
#include "games/bombards/parts.h"

namespace brenvale::bombards {
namespace {

/// The castle picture's middle, below its front wall.
constexpr Vec3 kCastleMiddle{0, kWallY - 2.6F, 0};
/// The battlements along the front wall: how many, and the world units between them.
constexpr int kBattlements = 10;
constexpr float kBattlementStep = 1.3F;
constexpr float kBattlementY = kWallY - 0.1F;
/// Degrees that the barrel swings to either side of straight ahead.
constexpr float kSwingDegrees = 66;
/// The share of a swing by which blue's barrel lags red's: half a swing, so that the two sway opposite ways
/// and never line up on mirrored soldiers in the same moment.
constexpr float kBlueSwingLag = 0.5F;
/// The barrel's squash at full charge is this many times shorter.
constexpr float kSquash = 1.35F;
/// World units off the barrel's line at which the computer takes a soldier for its target. More makes it fire
/// sooner and miss more.
constexpr float kComputerSight = 0.7F;
/// Charge gained a second held. More fills the cannon sooner, and leaves a walking soldier less time to get
/// out of the way.
constexpr float kChargePerSecond = 0.55F;
/// A hit castle flashes to this tint.
constexpr Color kHitTint{1, 0.55F, 0.5F, 1};

constexpr int kCastleOrder = Order::kPiece + 20;
constexpr int kBarrelOrder = kCastleOrder + 5;

void battlements(Node& castle, Bombarda& bombard) {
    Node& row = castle.child("Battlements");
    for (int i = 0; i < kBattlements; ++i) {
        const float x = (static_cast<float>(i) - (kBattlements - 1) / 2.F) * kBattlementStep;
        bombard.listaMerletti.push_back(picture(row, art::merlon, kCastleOrder + 2, {x, kBattlementY, 0}));
    }
    bombard.spriteMerlettiRotti = {art::merlonCracked, art::merlonRubble};
}

void barrel(Node& castle, Bombarda& bombard, Giocatore side) {
    picture(castle, art::carriage, kBarrelOrder, {kBarrelPivot.x, kBarrelPivot.y, 0});
    Node& pivot = castle.child("Barrel").at({kBarrelPivot.x, kBarrelPivot.y, 0});
    bombard.pendolo = pivot.add<Pendolo>();
    bombard.pendolo->angolo = kSwingDegrees;
    bombard.pendolo->timeIndipendent = false;  // The swing keeps the match's time, as the charge does.
    bombard.pendolo->offsetAnimazione = bySide(side, 0.F, kBlueSwingLag);

    Node& shake = pivot.child("Shake");
    bombard.shakerCannone = shake.add<Shaker>();
    bombard.shakerCannone->usaCostante = true;
    bombard.shakerCannone->modificatoreIntensita = {0.3F, 0.3F, 0};

    Node& squash = shake.child("Squash");
    bombard.squash = squash.add<SquashStretch>();
    bombard.squash->modificatore = kSquash;
    bombard.squash->isPlaying = false;
    picture(squash, bySide(side, art::barrelRed, art::barrelBlue), kBarrelOrder + 1);
    roundShadow(squash, 0.4F, 0.15F);

    bombard.boccaCannone = marker(pivot, {0, kBarrelLength, 0});
}

}  // namespace

Ref<Bombarda> castle(Node& world, Ref<ControllerBombarda> match, Giocatore side) {
    Node& node = world.child(bySide(side, "Red castle", "Blue castle")).turned(uprightFor(side));
    const Ref<Bombarda> bombard = node.add<Bombarda>();
    bombard->giocatore = side;
    bombard->raggioCircleCast = kComputerSight;
    bombard->velocitaRiempimentoCannone = kChargePerSecond;
    bombard->controller = match;
    bombard->coloreRosso = Palette::kRed;
    bombard->coloreBlu = Palette::kBlue;
    bombard->coloreDannoCastello = kHitTint;
    bombard->sfondoCastello =
        picture(node, bySide(side, art::castleRed, art::castleBlue), kCastleOrder, kCastleMiddle);
    battlements(node, *bombard);
    barrel(node, *bombard, side);

    bombard->suonoCannone = sound::cannon;
    bombard->suonoPuff = {sound::puff.begin(), sound::puff.end()};
    bombard->suoniSpada = {sound::sword.begin(), sound::sword.end()};
    bombard->suonoCaricamento = node.add<AudioPlayer>();
    bombard->suonoCaricamento->setClip(sound::charge).setLoop(true).setMute(true).setPlayOnEnable(true);

    const Ref<LandingMark> mark = node.add<LandingMark>();
    mark->bombarda = bombard;
    mark->segno =
        picture(world, bySide(side, art::targetRed, art::targetBlue), Order::kShadow + 5)->node().hidden();

    bombard->poolPalle = balls(world, side);
    bombard->poolSoldati = soldiers(world, side);
    bombard->poolPolverone = dustClouds(world, side);
    bombard->particellePolverone = bombard->poolPolverone->modello->get<ParticleEmitter>();
    return bombard;
}

}  // namespace brenvale::bombards
