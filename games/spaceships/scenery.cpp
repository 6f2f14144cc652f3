/*
 * Builds the space behind the match: a backdrop, then drifting bodies, twinkling stars and dust at
 * rising draw orders. Looping clips and one particle emitter move it all, and nothing here reads
 * or changes the match.
 */
#include "app/content/kit/loops.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/stage.h"
#include "games/spaceships/Content.h"
#include "games/spaceships/layout.h"
#include "games/spaceships/parts.h"

namespace brenvale::spaceships {
namespace {

struct Body {
    Sprite sprite;
    Vec2 place;
    float degrees = 0;
};

/// Far off, they drift a little and never meet anything.
void farBodies(Node& root) {
    const Body all[] = {
        {art::planetRinged, {7.8F, 16.4F}, 12},
        {art::planetSmall, {-8.4F, -16.4F}},
        {art::galaxy, {-7.4F, 9.5F}, -20},
        {art::nebula, {7, -9}, 0},
        {art::nebula, {-6, 4}, 140},
        // Only tall screens show these,
        {art::moon, {6.8F, 22.4F}},
        {art::galaxy, {-7.4F, -22.6F}, -30},
        // and only wide ones these.
        {art::planetSmall, {-13.4F, 9}},
        {art::nebula, {13.6F, -4}, 160},
    };
    // It grows before each use, so the nine periods run from 10.3 to 20.7 seconds and no two
    // bodies drift in step. Reordering the list changes their pace.
    float period = 9;
    for (const Body& body : all) {
        Node& node =
            picture(root, body.sprite, Order::kBackdrop + 2, body.place)->node().turned(body.degrees);
        period += 1.3F;
        // The first and last keys agree, so the lap starts again without a jump.
        loop(node, Clip("Drift", period).move(node, {{0, {}}, {period / 2, {0.15F, 0.2F}}, {period, {}}}));
    }
}

/// Bright stars that twinkle, each on a clock of its own.
void twinkles(Node& root) {
    // The last four lie outside the field, which ends 11.25 to the sides and 20 up and down, so
    // only wider or taller screens show them.
    const Vec2 places[] = {{-3.5F, 12},   {9.6F, 4.5F}, {-9.8F, -3.5F}, {2.8F, -15.5F},
                           {-2, 18.4F},   {4.6F, 17},   {-5, -17.8F},   {10, -9.5F},
                           {-10.3F, 8},   {1.5F, 6.5F}, {-1.2F, -7.2F}, {6, -2},
                           {-13.8F, -12}, {13.8F, 13},  {3, 23.5F},     {-3.5F, -23.5F}};
    float period = 1.7F;
    for (const Vec2 place : places) {
        Node& node = picture(root, art::twinkle, Order::kBackdrop + 3, place)->node();
        period += 0.23F;
        loop(node, Clip("Twinkle", period).scale(node, {{0, 0.5F}, {period / 2, 1.1F}, {period, 0.5F}}));
    }
}

void stardust(Node& root) {
    // Six a second, living 3 to 6 seconds, keep about 27 specks in view; the burst spares the sky
    // an empty start.
    particles(root.child("Stardust"), Order::kBackdrop + 4,
              {.rate = 6,
               .burst = 20,
               .loops = true,
               .playsOnEnable = true,
               .lifetime = {3, 6},
               .speed = {0.2F, 0.6F},
               .size = {0.08F, 0.16F},
               .startColor = Color::hex(0xE6F6FA, 0.7F),
               .area = widestView(kField),
               .fadeOut = 0.5F});
}

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::space, kField);
    farBodies(root);
    twinkles(root);
    stardust(root);
}

}  // namespace brenvale::spaceships
