#pragma once

#include "app/content/kit/Spectator.h"

namespace brenvale::swords {

/// A pupil kneeling by the mats. It breathes and sways while it watches, throws its fists up when its side
/// hits a target, and bows its head when the other side does.
class Pupil : public Spectator {
public:
    /// In the body's own space, world units, face up: the head, and the right fist resting on its knee and
    /// thrown up out to the side; the left is the mirror.
    static constexpr Vec2 kHead{0, 0.06F};
    static constexpr Vec2 kFistResting{0.62F, 0.84F};
    static constexpr Vec2 kFistUp{1.3F, 0.6F};

    /// All that swells and sinks; the head and the fists are below it.
    Ref<Node> body;
    Ref<Node> head;
    Ref<Node> leftFist;
    Ref<Node> rightFist;

private:
    void show(const Mood& mood) override;
};

}  // namespace brenvale::swords
