/*
 * Assembles a complete roller for one side: body, colliders, tuning, sounds, pictures, paint and
 * particles. The function roller sets giocatore before the helpers run, because voice and dress
 * choose pitch and pictures by it. What marks the floor goes on kPaintLayer, which the main camera
 * doesn't see. RulloPittura::Inizializza stores the drag and top speed set here as its starting
 * state, so they must be in place before it runs.
 */
#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/game-parts/SuonoInBaseAVelocita.h"
#include "app/game-parts/SuonoOnCollision.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/paint/Content.h"
#include "games/paint/Dabs.h"
#include "games/paint/layout.h"
#include "games/paint/parts.h"

namespace brenvale::paint {
namespace {

// In world units: red's start, the body that bumps the other roller, and the reach that picks up power-ups.
constexpr Vec2 kStart{-1.6F, -4.6F};
constexpr float kBumperRadius = 0.65F;
// Wider than the bumper by 0.2, so a power-up is collected before the body reaches it.
constexpr float kReach = 0.85F;

void physique(RulloPittura& roller) {
    Node& node = roller.node();
    roller.myRigid = node.add<Body2D>()->setGravityScale(0).setDrag(6).lockRotation();
    node.add<CircleCollider2D>(kBumperRadius)->setMaterial({.friction = 0, .bounce = 0.4F});
    node.add<CircleCollider2D>(kReach)->setTrigger();
    roller.scriptLimitaVelocita = node.add<LimitaVelocita>();
    roller.scriptLimitaVelocita->velocitaMassima = 4.4F;
    // Muovi multiplies this by the frame time, so a frame of 0.02 s pushes with 40.
    roller.velocitaMovimento = 2000;
    roller.velocitaGirata = 10;
    roller.velocitaRotazioneTexture = 1;

    roller.velocitaDurantePowerUp = 3000;
    roller.linearDragDurantePowerUp = 5;
    roller.velocitaMassimaDurantePowerUp = 7.4F;
    roller.scalaIngrandimento = 1.7F;
}

void voice(RulloPittura& roller) {
    Node& node = roller.node();
    node.add<AudioPlayer>(sound::roll)->setPlayOnEnable(true);
    SuonoInBaseAVelocita& rolling = *node.add<SuonoInBaseAVelocita>();
    rolling.deltaPosizioneMassimo = 0.11F;
    rolling.pitch = true;
    rolling.pitchIniziale = bySide(roller.giocatore, 0.6F, 0.72F);
    rolling.modificatorePitch = 0.5F;

    SuonoOnCollision& bumps = *node.add<SuonoOnCollision>();
    bumps.suoni = anyOf(sound::bump);
    bumps.sogliaRumore = 2;
    bumps.randomPitch = 0.08F;
}

Ref<ParticleEmitter> sparks(Node& figure) {
    // MettiPowerUpVelocita starts this and TogliPowerUpVelocita stops it. At 34 a second, each
    // living 0.4 s on average, about 14 sparks fly at once.
    return particles(figure.child("Sparks").at({0, -0.5F}), Order::kShadow + 3,
                     {.sprite = art::spark,
                      .rate = 34,
                      .loops = true,
                      .lifetime = {0.3F, 0.5F},
                      .speed = {0.5F, 2},
                      .size = {0.35F, 0.6F},
                      .spin = {-300, 300},
                      .area = {1.8F, 0.2F, 0},
                      .endScale = 0.2F,
                      .fadeOut = 0.2F});
}

/// The canvas keeps every frame of these: a swelling blot, lobes and streaks that dwindle as they fly, and
/// stray spots.
void blot(Node& bomb, Color color) {
    // The swelling blot ends at 1.2 * 4.8 = 5.76 units. The stray spots live just 0.05 s, about
    // three frames at 60 a second, which is enough since the canvas keeps what it has seen.
    const ParticleStyle layers[] = {
        {.burst = 1, .lifetime = 0.25F, .speed = 0, .size = 1.2F, .endScale = 4.8F},
        {.burst = 16,
         .lifetime = 0.3F,
         .speed = {11, 16},
         .size = {1.6F, 2.2F},
         .drag = 4,
         .endScale = 0.45F},
        {.burst = 14,
         .lifetime = 0.45F,
         .speed = {17, 24},
         .size = {1.1F, 1.5F},
         .drag = 4,
         .endScale = 0.25F},
        {.burst = 30, .lifetime = 0.05F, .speed = 0, .size = {0.15F, 0.45F}, .radius = 4.8F},
    };
    for (ParticleStyle style : layers) {
        style.startColor = color;
        // Without a fade, each frame is stamped in the side's full colour.
        style.fadeOut = 0;
        particles(bomb.child("Blot").onLayer(kPaintLayer), Order::kPiece, style);
    }
}

Ref<ParticleEmitter> bomb(Node& roller, Giocatore side) {
    Node& node = roller.child("Bomb");
    blot(node, colorOf(side));
    // These drops are the part of the burst that the main camera sees, and their emitter is the
    // one that PowerUpBomba plays; the blots hang below its node.
    return particles(node, Order::kAbove,
                     {.sprite = bySide(side, art::dropRed, art::dropBlue),
                      .burst = 22,
                      .lifetime = {0.35F, 0.6F},
                      .speed = {9, 18},
                      .size = {0.35F, 0.7F},
                      .drag = 4,
                      .endScale = 0.5F,
                      .fadeOut = 0.2F,
                      .alignsToMotion = true});
}

}  // namespace

Ref<RulloPittura> roller(Node& root, ControllerPittura& match, Giocatore side) {
    Node& node = root.child("Roller").at(forSide(side, kStart));
    RulloPittura& roller = *node.add<RulloPittura>();
    roller.giocatore = side;
    roller.controller = match;
    physique(roller);
    voice(roller);

    roller.meshRullo = node.child("Heading").setLocalRotation(
        Quat::lookRotation(forSide(side, Vec2::up()), -Vec3::forward()));
    // kLyingFlat turns the pictures so that their y axis, not z, points along the heading.
    Node& figure = roller.meshRullo->child("Figure").turned(kLyingFlat);
    figure.child("Dabs")
        .onLayer(kPaintLayer)
        .add<Dabs>(bySide(side, art::dabRed, art::dabBlue), IsRosso(side));
    dress(roller, figure);
    roller.particelleVelocita = sparks(figure);
    // Hung from the roller's node rather than the figure, so the burst doesn't turn with the
    // heading.
    roller.particelleBomba = bomb(node, side);
    return roller;
}

}  // namespace brenvale::paint
