#pragma once

#include "engine/scene/Component.h"

namespace brenvale::cops_and_robbers {

/// Marks a torch's beam, the trigger that lights a thief.
class FascioTorcia : public Component {};

}  // namespace brenvale::cops_and_robbers
