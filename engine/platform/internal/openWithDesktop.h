#pragma once

#include <string>

namespace brenvale {

/// Hands a link, as one argument and through no shell, to the desktop's opener (xdg-open, found on the
/// PATH), and waits a moment for its answer. False when the opener cannot start or reports a failure in
/// that time; an opener still running by then has started something to show the link, and is let be.
bool openWithDesktop(const std::string& link);

}  // namespace brenvale
