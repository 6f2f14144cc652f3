#pragma once

#include "engine/services/Publisher.h"

namespace brenvale {

/// Throws std::runtime_error with one line that names the first key at fault.
PublisherSettings readPublisherFile(const std::string& path);

}  // namespace brenvale
