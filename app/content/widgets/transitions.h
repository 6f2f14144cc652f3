#pragma once

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "engine/ui/UiRect.h"

/// The ways in which parts of the interface come and go. Each adds an AlphaGroup and a Transizione.
namespace brenvale::widgets {

Transizione& fades(UiRect& rect, float secondsIn = 0.2F, float secondsOut = 0.2F);
/// Springs out of its middle, and fades away.
Transizione& pops(UiRect& rect);
/// A whole screen that comes in from the right with a whoosh, and leaves that way.
Transizione& slides(UiRect& rect);
/// Hides `rect`; whenever it is shown it pops in, stays for `seconds` and takes itself away.
void popsBriefly(UiRect& rect, float seconds);

void addWhoosh(Transizione& transition);

}  // namespace brenvale::widgets
