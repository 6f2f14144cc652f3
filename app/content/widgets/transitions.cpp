/*
 * Sets up the entry and exit animations of interface parts. Each builder gets its Transizione from
 * `transitionOf` and then fills in the entry and exit halves through `fade`, `slide` or its own
 * settings. `pops` builds on `fades`, and `popsBriefly` on `pops`. The builders switch on the
 * effects they need and leave the others as they were.
 */
#include "app/content/widgets/transitions.h"

#include "app/content/Content.h"
#include "app/content/widgets/ShownBriefly.h"
#include "engine/ui/AlphaGroup.h"

namespace brenvale::widgets {
namespace {

constexpr float kPopSeconds = 0.25F;
constexpr float kPopFadeSeconds = 0.1F;
constexpr float kPopStartScale = 0.6F;
constexpr float kSlideSeconds = 0.25F;
/// The width of the widest screen, which is 3:4.
constexpr float kSlideDistance = 1440;

Transizione& transitionOf(UiRect& rect) {
    rect.node().require<AlphaGroup>();
    return *rect.node().require<Transizione>();
}

void fade(Transizione::AnimazioneCompleta& direction, float seconds) {
    direction.OPACITA = true;
    direction.opacita.parametri.durata = seconds;
}

void slide(Transizione::AnimazioneCompleta& direction, Curve curve) {
    direction.MOVIMENTO = true;
    direction.movimento.coordinateLocali = true;
    // Entry and exit share this offset to the right. It is as wide as the widest screen, so a
    // full-width panel is wholly out of view at the far end.
    direction.movimento.vettoreMovimento = {kSlideDistance, 0, 0};
    direction.movimento.parametri = {0, kSlideSeconds, std::move(curve)};
}

}  // namespace

Transizione& fades(UiRect& rect, float secondsIn, float secondsOut) {
    Transizione& transition = transitionOf(rect);
    fade(transition.animazioneEntrata, secondsIn);
    fade(transition.animazioneUscita, secondsOut);
    return transition;
}

Transizione& pops(UiRect& rect) {
    // The fade is over after 0.1 s while the scale runs for 0.25 s, so the overshoot of the
    // BackOut curve is seen at full opacity. The exit gets no scale and fades at full size.
    Transizione& transition = fades(rect, kPopFadeSeconds, kPopFadeSeconds);
    Transizione::AnimazioneCompleta& entry = transition.animazioneEntrata;
    entry.SCALA = true;
    entry.scala.scala = Vec3::one() * kPopStartScale;
    entry.scala.parametri = {0, kPopSeconds, CurvaAnimazione::BackOut()};
    return transition;
}

Transizione& slides(UiRect& rect) {
    Transizione& transition = transitionOf(rect);
    slide(transition.animazioneEntrata, CurvaAnimazione::Logaritmica());
    slide(transition.animazioneUscita, CurvaAnimazione::Esponenziale());
    addWhoosh(transition);
    return transition;
}

void popsBriefly(UiRect& rect, float seconds) {
    // Hidden before the transition is added, so that the first pop waits until somebody shows the
    // node.
    rect.node().hidden();
    pops(rect).onEnabled = true;
    rect.add<ShownBriefly>(seconds);
}

void addWhoosh(Transizione& transition) {
    for (Transizione::AnimazioneCompleta* direction :
         {&transition.animazioneEntrata, &transition.animazioneUscita}) {
        direction->SUONO = true;
        direction->suono.suono = {shared::sound::panelWhoosh};
    }
    // The same clip serves both ways; the lower pitch sets leaving apart from arriving.
    transition.animazioneUscita.suono.pitch = 0.85F;
}

}  // namespace brenvale::widgets
