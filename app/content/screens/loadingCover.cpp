/*
 * Draws the loading cover, on which two players head a ball to and fro while a scene loads. The
 * whole rally is one looping clip, timed so that the ball arrives at a player just as that player
 * is squashed. The returned node carries the fades and the Loader.
 */
#include "app/content/Content.h"
#include "app/content/screens/screens.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/picture.h"
#include "app/content/widgets/transitions.h"
#include "app/shell/Loader.h"
#include "engine/animation/ClipPlayer.h"

namespace brenvale::screens {
namespace {

using namespace widgets;

/// Shorter than the 0.2 s after which the controller changes the scene behind it.
constexpr float kFadeInSeconds = 0.15F;
constexpr float kFadeOutSeconds = 0.25F;
constexpr float kRally = 1.1F;
constexpr float kPlayerX = 190;
constexpr float kPlayerY = 130;

// The shadow is added before the figure and so lies behind it.
Node& player(UiRect& cover, Sprite face, float x) {
    UiRect& shadow = cover.child("Shadow").pin(Anchor::kCenter, {x, kPlayerY - 135}, {230, 44});
    decoration(shadow, shared::art::discCover, Palette::kInk.withAlpha(0.18F));
    return picture(cover, face, Anchor::kCenter, {x, kPlayerY}, 1.2F).node();
}

/// Red and blue head a ball to and fro.
void rally(UiRect& cover) {
    Node& red = player(cover, shared::art::buddyRedCover, -kPlayerX);
    Node& blue = player(cover, shared::art::buddyBlueCover, kPlayerX);
    // The carrier goes sideways and the ball inside it goes up and down. On separate nodes the two
    // movements cannot overwrite each other.
    UiRect& carrier = cover.child("Ball").pin(Anchor::kCenter, {0, kPlayerY + 165}, {});
    Node& ball = picture(carrier, shared::art::roundButtonCover, Anchor::kCenter, {}, 0.7F).node();

    constexpr float kQuarter = kRally / 4;
    constexpr Vec2 kRound{1, 1};
    constexpr Vec2 kSquashed{1.1F, 0.88F};
    // The ball is with red at 0 and 1.1 s and with blue at 0.55 s. Red's squash is split over the
    // loop's seam: it begins at 1.04, peaks at 1.1, which is also 0, and is over at 0.15. Blue's
    // runs from 0.49 to 0.70. The phase covers a full turn, so the absolute sine gives two
    // bounces, 170 high at 0.275 and 0.825 s and at zero on each header. Changing `kRally` moves
    // all of this together, except the fixed 0.06 and 0.15.
    Clip clip("Rally", kRally);
    clip.looping()
        .move(carrier.node(),
              {{0, {-kPlayerX, 0, 0}}, {2 * kQuarter, {kPlayerX, 0, 0}}, {kRally, {-kPlayerX, 0, 0}}},
              Ease::Linear)
        .squash(red, {{0, kSquashed}, {0.15F, kRound}, {kRally - 0.06F, kRound}, {kRally, kSquashed}})
        .squash(blue,
                {{2 * kQuarter - 0.06F, kRound}, {2 * kQuarter, kSquashed}, {2 * kQuarter + 0.15F, kRound}})
        .drive(
            ball, 0, [&ball](float phase) { ball.at({0, 170 * std::abs(std::sin(phase)), 0}); },
            {{0, 0}, {kRally, 2 * kPi}}, Ease::Linear);
    cover.add<ClipPlayer>()->add(std::move(clip)).playsOnEnable = true;
}

}  // namespace

Node& loadingCover(UiRect& canvas) {
    UiRect& cover = canvas.child("Loading cover");
    decoration(cover, {}, Palette::kSun);
    UiRect& halo = cover.child("Halo").pin(Anchor::kCenter, {0, 220}, {820, 820});
    decoration(halo, shared::art::discCover, Color::hex(0xFFD776));
    rally(cover);
    cover.child("Name")
        .pin(Anchor::kCenter, {0, -320}, {1000, 240})
        .add<UiText>("Brenvale", 200, Palette::kInk);
    label(cover.child("Motto").pin(Anchor::kCenter, {0, -480}, {900, 90}),
          StringaTradotta::Di("Two players, one screen", "Due giocatori, uno schermo"), 62);
    fades(cover, kFadeInSeconds, kFadeOutSeconds);
    cover.add<Loader>();
    return cover.node();
}

}  // namespace brenvale::screens
