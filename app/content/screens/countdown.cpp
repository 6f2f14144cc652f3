#include "app/content/Content.h"
#include "app/content/screens/screens.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/picture.h"
#include "app/content/widgets/transitions.h"
#include "app/match/Cooldown.h"
#include "app/shell/Controller.h"

namespace brenvale::screens {
namespace {

using namespace widgets;

/// With its fade, a sign has gone just as the next comes.
constexpr float kSignSeconds = 0.42F;
/// Clear of the turn marker, which a game may show together with the start signal.
constexpr float kSignOffset = 490;

/// The same text for each end of the screen.
Node& sign(UiRect& canvas, const char* english, const char* italian, float fontSize, Color color) {
    UiRect& pair = canvas.child(english);
    for (const float end : {-1.F, 1.F}) {
        UiRect& rect = pair.child("Sign").pin(Anchor::kCenter, {0, end * kSignOffset}, {900, 520});
        rect.node().turned(end > 0 ? 180.F : 0.F);
        label(rect, StringaTradotta::Di(english, italian), fontSize, color).setOutline(18);
    }
    popsBriefly(pair, kSignSeconds);
    return pair.node();
}

/// Touches pass through, so that players can have their fingers in place for the start.
Node& overlay(UiRect& canvas) {
    UiRect& rect = canvas.child("Overlay");
    decoration(rect, {}, Palette::kInk);
    rect.add<Transizione>()->animazioneUscita.OPACITA = true;
    return rect.node().hidden();
}

}  // namespace

void countdown(UiRect& canvas, Controller& controller) {
    Cooldown& cooldown = *canvas.add<Cooldown>();
    cooldown.suonoTic = shared::sound::countdownTick;
    cooldown.suonoFischio = shared::sound::whistle;
    cooldown.overlay = overlay(canvas);
    cooldown.tre = sign(canvas, "3", "3", 380, Palette::kCream);
    cooldown.due = sign(canvas, "2", "2", 380, Palette::kCream);
    cooldown.uno = sign(canvas, "1", "1", 380, Palette::kCream);
    cooldown.via = sign(canvas, "GO!", "VIA!", 300, Palette::kSun);
    controller.cooldown = cooldown;
}

}  // namespace brenvale::screens
