#pragma once

#include "engine/scene/Node.h"

namespace brenvale::racing {

/// The track. Leaving the road changes only a car's engine sound, so nothing reads this.
class PistaMacchinine : public Component {
public:
    /// The share of its speed that a car would keep on the dirt.
    float riduzioneVelocitaSuSterrato = 0.5F;
};

}  // namespace brenvale::racing
