#pragma once

#include "engine/scene/Node.h"

namespace brenvale {

/// Holds a node at the world rotation it had on the first frame, however its parent turns.
class BloccaRotazione : public Component {
public:
    /// Its own node, unless changed.
    Ref<Node> myTransform;

    void onAttach() override { myTransform = node(); }
    void onFirstFrame() override { rotazioneIniziale_ = myTransform->rotation(); }
    void onLateFrame() override { myTransform->setRotation(rotazioneIniziale_); }

private:
    Quat rotazioneIniziale_;
};

}  // namespace brenvale
