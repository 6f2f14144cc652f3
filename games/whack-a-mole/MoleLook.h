#pragma once

#include "engine/scene/Node.h"

namespace brenvale::whack_a_mole {

class BucaTalpa;

/// Shows a hole's mole as its rules leave it: facing the player whose bandana it wears, so that it reads
/// upright for them, blinking, and with its dizzy eyes spinning while it is stunned.
class MoleLook : public Component {
public:
    /// The rules of the hole that it shows.
    Ref<BucaTalpa> buca;
    /// The mole's pictures, which flinch at a hit.
    Ref<Node> body;
    /// Turned half round for a blue mole.
    Ref<Node> facing;
    /// Shut over the eyes now and then.
    Ref<Node> lids;
    Ref<Node> dizzyLeft;
    Ref<Node> dizzyRight;
    /// Seconds between blinks; each mole has its own, so that they do not blink together.
    float blinkSeconds = 2.5F;

    void onLateFrame() override;

private:
    float clock_ = 0;
    bool wasStunned_ = false;
};

}  // namespace brenvale::whack_a_mole
