#pragma once

#include "engine/scene/Node.h"

namespace brenvale::shuriken {

class Shuriken;

/// The star's cutting edge, on a body of its own that follows the star, so that the canes it meets never
/// reach the star's own hooks.
class ParteTagliente : public Component {
public:
    /// The star it belongs to.
    Ref<Shuriken> scriptShuriken;

    void onTriggerBegin2D(const Contact2D& contact) override;
};

}  // namespace brenvale::shuriken
