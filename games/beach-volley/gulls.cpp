/*
 * Builds the crowd of gulls beside the court and ties it to the match. The crowd helper takes the
 * seats, the tuning and a callback that draws each fan in its side's colour. A GullCry on the
 * crowd's own node then gets the same match, and its sound.
 */
#include <array>

#include "app/content/kit/Crowd.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/beach-volley/Content.h"
#include "games/beach-volley/GullCry.h"
#include "games/beach-volley/parts.h"

namespace brenvale::beach_volley {
namespace {

/// Red's gulls stand on the dry sand beside its court and face it; blue's, opposite, wade in the surf.
constexpr std::array kSeats{Seat{{10.2F, -6.4F}, 90}, Seat{{10.4F, -10}, 90}, Seat{{10.1F, -13.6F}, 90},
                            Seat{{13.2F, -8.2F}, 90}, Seat{{13.4F, -12.4F}, 90}};

constexpr CrowdTuning kGulls{.leanDegrees = 6,
                             .cycleSeconds = 2.2F,
                             .cycleSpread = 0.5F,
                             .blinkSeconds = 3.1F,
                             .moodSeconds = 1.6F,
                             .hopHeight = 0.35F,
                             .hopsPerSecond = 3.5F,
                             .seed = 7};

void dress(CrowdFan& fan) {
    Node& body = picture(fan.body, bySide(fan.side, art::gullRed, art::gullBlue), Order::kGround + 5)
                     ->node()
                     .scaled(0.8F);
    // The eyes hang from the body, one step above it in drawing order, so they share its scale:
    // the offset of 0.4 comes to 0.32.
    fan.eyes = picture(body, art::gullEyes, Order::kGround + 6, {0, 0.4F})->node();
}

}  // namespace

void gulls(Node& root, ControllerCrabbyVolley& match) {
    Crowd& gulls = crowd(root, match, kSeats, dress, kGulls);
    const Ref<GullCry> cry = gulls.node().add<GullCry>();
    cry->match = match;
    cry->cry = sound::cheer;
}

}  // namespace brenvale::beach_volley
