/*
 * Lays a track and a coloured fill over each other and hands the fill's rect to a Slider.
 */
#include "app/content/widgets/progressBar.h"

#include "app/content/Content.h"
#include "app/content/widgets/picture.h"

namespace brenvale::widgets {

Slider& progressBar(UiRect& rect, Color color) {
    constexpr float kRadius = 32;
    // The inset of 32 at each end is undone by `fill(-kRadius)`, which also makes the bar 32 + 32
    // = 64 thick.
    UiRect& travel = rect.child("Travel").stretch(Anchor::kLeft, Anchor::kRight, {kRadius, 0, kRadius, 0});
    decoration(travel.child("Track").fill(-kRadius), shared::art::track).setSliced();
    Image& fill = decoration(travel.child("Fill").fill(-kRadius), shared::art::track, color).setSliced();
    return rect.add<Slider>()->setFill(fill.rect());
}

}  // namespace brenvale::widgets
