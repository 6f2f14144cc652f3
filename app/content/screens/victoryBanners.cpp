/*
 * Builds a banner for each winner and hands both to the controller, hidden. One clip moves a
 * banner's confetti, ribbon and trophy, and it plays when the banner is enabled. The order of
 * building sets the layers: the ribbon covers the place where the confetti starts, and the trophy
 * lies on the ribbon.
 */
#include <array>
#include <cmath>

#include "app/content/Content.h"
#include "app/content/screens/screens.h"
#include "app/content/widgets/FacesBluePlayer.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/picture.h"
#include "app/shell/Controller.h"
#include "engine/animation/ClipPlayer.h"

namespace brenvale::screens {
namespace {

using namespace widgets;

constexpr float kShowSeconds = 2.4F;
constexpr int kConfetti = 44;
constexpr float kRibbonHeight = 760;

/// Pieces fly out from behind the ribbon, spread by the golden angle, and drift down.
void confetti(UiRect& banner, Clip& clip) {
    constexpr std::array kColours{Palette::kSun, Palette::kCream, Palette::kLeaf, Palette::kSea,
                                  Palette::kPlum};
    constexpr float kGoldenAngle = 2.39996F;
    for (int i = 0; i < kConfetti; ++i) {
        const auto n = static_cast<float>(i);
        // Grows from 0.55 for the first piece to just under 1 for the last, so the pieces fill the
        // area and do not form a ring.
        const float reach = 0.55F + 0.45F * n / kConfetti;
        // The angle is in radians, and each piece is turned by it from the one before, which
        // avoids visible spokes. The spread is taller than wide, 950 against 560. Piece 0 peaks at
        // {560 * 0.55, 60} = {308, 60}.
        const Vec3 peak{std::cos(n * kGoldenAngle) * 560 * reach,
                        std::sin(n * kGoldenAngle) * 950 * reach + 60, 0};
        UiRect& piece = banner.child("Confetti").pin(Anchor::kCenter, {}, {i % 3 == 0 ? 34.F : 52.F, 34});
        decoration(piece, shared::art::confetti, kColours[static_cast<std::size_t>(i) % kColours.size()]);
        // A piece covers 70% of its way in the first 0.15 seconds, reaches its peak at 0.6 and
        // then sinks by 260 until the clip ends. Even pieces spin one way and odd ones the other,
        // at a steady rate.
        clip.move(piece.node(),
                  {{0, {}}, {0.15F, peak * 0.7F}, {0.6F, peak}, {kShowSeconds, peak + Vec3{0, -260, 0}}})
            .turn(piece.node(), {{0, n * 40}, {kShowSeconds, n * 40 + (i % 2 == 0 ? 500.F : -420.F)}},
                  Ease::Linear);
    }
}

void ribbon(UiRect& rect, const StringaTradotta& text, Color color) {
    decoration(rect, {}, color);
    ruleAbove(rect);
    ruleBelow(rect);
    decoration(rect.child("Halo").pin(Anchor::kCenter, {}, {400, 400}), shared::art::disc,
               lerp(color, Color::white(), 0.25F));
    outlinedLabel(rect.child("For the winner").pin(Anchor::kCenter, {0, -275}, {960, 170}), text, 136);
    // Turned half round and placed on the far side of the trophy, so that the player opposite can
    // read it.
    outlinedLabel(rect.child("For the loser").pin(Anchor::kCenter, {0, 275}, {960, 170}), text, 100)
        .node()
        .turned(180);
}

/// Built as red sees it.
Node& banner(UiRect& rect, const StringaTradotta& text, Color color) {
    Clip clip("Victory", kShowSeconds);
    confetti(rect, clip);
    // The anchors span the middle line, which has no height. The negative margins add 380 above
    // and below it, 760 in all, and carry the ribbon 80 past both sides.
    UiRect& band = rect.child("Ribbon").stretch(Anchor::kLeft, Anchor::kRight,
                                                {-80, -kRibbonHeight / 2, -80, -kRibbonHeight / 2});
    ribbon(band, text, color);
    Node& trophy = picture(rect, shared::art::trophy, Anchor::kCenter, {}).node();
    // The ribbon opens from a line, overshoots to 1.08 and settles at 0.28. The trophy grows from
    // nothing meanwhile, peaks at 1.25 just after that, and then swings in shrinking turns until
    // it is upright at 2.2, before the clip ends at 2.4.
    clip.squash(band.node(), {{0, {1, 0}}, {0.16F, {1, 1.08F}}, {0.28F, {1, 1}}})
        .scale(trophy, {{0.1F, 0}, {0.32F, 1.25F}, {0.48F, 1}})
        .turn(trophy, {{0.3F, 0}, {0.6F, 9}, {1, -8}, {1.4F, 6}, {1.8F, -4}, {2.2F, 0}});
    rect.add<ClipPlayer>()->add(std::move(clip)).playsOnEnable = true;
    return rect.node().hidden();
}

}  // namespace

void victoryBanners(UiRect& canvas, Controller& controller) {
    controller.vittoriaRossa = banner(canvas.child("Red's victory"),
                                      StringaTradotta::Di("Red wins!", "Vince il rosso!"), Palette::kRed);
    controller.vittoriaBlu = banner(canvas.child("Blue's victory"),
                                    StringaTradotta::Di("Blue wins!", "Vince il blu!"), Palette::kBlue);
    controller.vittoriaBlu->add<FacesBluePlayer>();
}

}  // namespace brenvale::screens
