/*
 * Holds the particle recipes for a tank and its shells, from damage smoke to the final explosion.
 * Each function hangs a named child under the given parent and hands back the emitter, and whoever
 * asked for it decides when it runs. The looping ones are switched by their rate or their emitting
 * state, and the others carry a burst count for one go. The draw orders stack them, from dust just
 * above the shadows up to the scrap of the last blast.
 */
#include "games/tanks/effects.h"

#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/stage.h"
#include "games/tanks/Content.h"

namespace brenvale::tanks {
namespace {

// Shared by the muzzle flash and the final blast, so that both burn in the same colours.
constexpr Color kFlame = Color::hex(0xFF9F2E);
// Tints the dust of the tracks and the puff of an impact alike.
constexpr Color kDust = Color::hex(0xFBEBC6);

}  // namespace

// It loops from the moment it is enabled, so showing damage takes no more than raising its rate.
// At 50 a second, with lives of 0.5 to 0.9 seconds, some 25 to 45 puffs hang in the air at once.
// No colour is set here because the tank has its own two smoke colours.
Ref<ParticleEmitter> damageSmoke(Node& parent) {
    return particles(parent.child("Smoke"), Order::kPiece + 2,
                     {.sprite = art::smoke,
                      .loops = true,
                      .playsOnEnable = true,
                      .lifetime = {0.5F, 0.9F},
                      .speed = {0.3F, 0.9F},
                      .size = {0.22F, 0.38F},
                      .angle = {0, 360},
                      .radius = 0.12F,
                      .gravity = {2, 0.8F, 0},
                      .endScale = 2.2F,
                      .fadeOut = 0.7F});
}

// A flat strip 1.2 units wide, a little less than the 1.44 of the tank, so the dust stays within
// the hull's width. At 22 a second and up to 0.5 seconds of life, no more than about 11 puffs are
// alive. TankLook turns the emission on and off with the speed.
Ref<ParticleEmitter> trackDust(Node& parent) {
    return particles(parent.child("Dust"), Order::kShadow + 1,
                     {.sprite = art::smoke,
                      .rate = 22,
                      .loops = true,
                      .playsOnEnable = true,
                      .lifetime = {0.3F, 0.5F},
                      .speed = {0.1F, 0.6F},
                      .size = {0.2F, 0.36F},
                      .angle = {0, 360},
                      .startColor = kDust,
                      .area = {1.2F, 0, 0},
                      .endScale = 1.8F,
                      .fadeOut = 0.7F});
}

Ref<ParticleEmitter> muzzleFlash(Node& parent) {
    return particles(parent.child("Flash"), Order::kAbove,
                     {.sprite = art::puff,
                      .burst = 6,
                      .lifetime = {0.18F, 0.3F},
                      .speed = {1.5F, 5},
                      .size = {0.45F, 0.7F},
                      .angle = {0, 360},
                      .palette = {Palette::kSun, kFlame, Palette::kCream},
                      .spread = 50,
                      .drag = 7,
                      .endScale = 0.3F,
                      .fadeOut = 0.1F});
}

// The burst count matters beyond this recipe: showImpact() in shells.cpp reads it back from the
// style and emits that many, so one emitter can serve a whole pool.
Ref<ParticleEmitter> impactPuff(Node& parent) {
    return particles(parent.child("Puff"), Order::kAbove,
                     {.sprite = art::puff,
                      .burst = 5,
                      .lifetime = {0.22F, 0.4F},
                      .speed = {1, 3},
                      .size = {0.45F, 0.7F},
                      .angle = {0, 360},
                      .palette = {kDust, Palette::kCream},
                      .drag = 6,
                      .endScale = 0.2F,
                      .fadeOut = 0.1F});
}

// The longest life, 0.5 seconds, equals the time that TankLook keeps the hurt face, so the stars
// and the grimace end together.
Ref<ParticleEmitter> hitSparks(Node& parent) {
    return particles(parent.child("Sparks"), Order::kAbove + 1,
                     {.sprite = art::star,
                      .burst = 7,
                      .lifetime = {0.3F, 0.5F},
                      .speed = {4, 8},
                      .size = {0.4F, 0.62F},
                      .angle = {0, 360},
                      .spin = {-400, 400},
                      .radius = 0.3F,
                      .drag = 5,
                      .endScale = 0.3F,
                      .fadeOut = 0.1F});
}

Ref<ParticleEmitter> finalBlast(Node& parent) {
    // Drawn above the hit sparks, which the last hit sets off at the same moment.
    const Ref<ParticleEmitter> fire = particles(parent.child("Blast"), Order::kAbove + 2,
                                                {.sprite = art::puff,
                                                 .burst = 24,
                                                 .lifetime = {0.45F, 0.9F},
                                                 .speed = {2, 9},
                                                 .size = {0.8F, 1.5F},
                                                 .angle = {0, 360},
                                                 .spin = {-120, 120},
                                                 .palette = {Palette::kSun, kFlame, Palette::kCream},
                                                 .drag = 4,
                                                 .endScale = 0.1F,
                                                 .fadeOut = 0.05F});
    // The scrap hangs under the fire's node, not beside it, because the caller receives the fire
    // alone. It leaves faster and lives up to 1.8 seconds against the fire's 0.9, so nuts are
    // still flying when the flames are gone.
    particles(fire->node().child("Scrap"), Order::kAbove + 3,
              {.sprite = art::nut,
               .burst = 10,
               .lifetime = {1.2F, 1.8F},
               .speed = {6, 13},
               .size = {0.28F, 0.42F},
               .spin = {-500, 500},
               .drag = 3.5F,
               .fadeOut = 0.2F});
    return fire;
}

}  // namespace brenvale::tanks
