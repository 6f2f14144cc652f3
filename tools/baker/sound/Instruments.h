#pragma once

#include "tools/baker/sound/Statement.h"

namespace brenvale::baker {

/// The General MIDI program (0 to 127) that a `note` statement names, by name or by number.
int programOf(const Statement& statement);

/// The General MIDI percussion key that a `drum` statement names, by name or by number.
int drumKeyOf(const Statement& statement);

}  // namespace brenvale::baker
