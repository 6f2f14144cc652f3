#pragma once

#include <array>

#include "app/content/kit/ScoreWatch.h"
#include "engine/content/Sprite.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "games/archery/ArcoArchery.h"

namespace brenvale::archery {

/// The archer behind a bow. It squints while it draws, beams at its own points and sulks at the other
/// side's, blinks now and then, and keeps its arms on the grip and the string.
class ArcherLook : public Component {
public:
    struct Faces {
        /// The archer's faces: at rest, with its eyes shut, squinting along the arrow, and after its own
        /// point or the other side's.
        Sprite calm;
        Sprite blinking;
        Sprite aiming;
        Sprite glad;
        Sprite glum;
    };

    /// The bow that it draws, the picture of its face, and the faces that it puts there.
    Ref<ArcoArchery> bow;
    Ref<SpriteRenderer> face;
    Faces faces;
    /// Bobs and hops; the face is below it.
    Ref<Node> head;
    /// Each arm runs from its shoulder to its hand: the left holds the grip, the right the string.
    std::array<Ref<Node>, 2> shoulders;
    std::array<Ref<Node>, 2> hands;
    /// An outline and a sleeve, each from one hand across the shoulders to the other, under the shoulders'
    /// picture.
    Ref<LineRenderer> outline;
    Ref<LineRenderer> sleeve;
    /// Seconds between blinks; neighbours differ.
    float blinkEvery = 3.1F;

    void onFrame() override;
    void onLateFrame() override;

private:
    Sprite expression() const;

    ScoreWatch own_;
    ScoreWatch rival_;
    float clock_ = 0;
    /// Seconds left of a mood after a point, and which.
    float moodLeft_ = 0;
    bool isGlad_ = false;
};

}  // namespace brenvale::archery
