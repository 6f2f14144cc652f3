/*
 * Builds a touchable slider from a track, a fill and a knob, ties them to a Slider control with
 * press and release sounds, and returns all but the track for further styling.
 */
#include "app/content/widgets/slider.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/content/Content.h"
#include "app/content/widgets/picture.h"

namespace brenvale::widgets {
namespace {

constexpr float kHalfThickness = 32;
/// Keeps the knob inside the slider at both ends.
constexpr float kKnobRadius = 60;

}  // namespace

SliderParts slider(UiRect& rect, Color color) {
    constexpr Margins kRoundEnds{-kHalfThickness, -kHalfThickness, -kHalfThickness, -kHalfThickness};
    // The track, fill and knob let touches through, so this Graphic is what makes the whole of
    // `rect` touchable.
    rect.add<Graphic>();
    UiRect& travel =
        rect.child("Travel").stretch(Anchor::kLeft, Anchor::kRight, {kKnobRadius, 0, kKnobRadius, 0});
    decoration(travel.child("Track").fill(kRoundEnds), shared::art::track).setSliced();
    Image& fill = decoration(travel.child("Fill").fill(kRoundEnds), shared::art::track, color).setSliced();
    // Made after the track and fill, so that it lies over them.
    Image& knob = picture(travel, shared::art::knob, Anchor::kLeft, {}).setColor(color);

    Slider& control = rect.add<Slider>()->setFill(fill.rect()).setHandle(knob.rect());
    control.onPress.bind([] { Play(shared::sound::sliderTick); });
    control.onRelease.bind([] { Play(shared::sound::buttonRelease); });
    return {control, fill, knob};
}

}  // namespace brenvale::widgets
