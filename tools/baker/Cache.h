#pragma once

#include <functional>

#include "tools/baker/FileIo.h"

namespace brenvale::baker {

/// Remembers baked bytes under a hash of all that they were made from, the baker's own code included.
/// Build folders share it, so a second checkout or preset bakes nothing twice. It is safe to delete.
class Cache {
public:
    /// Remembers nothing.
    Cache() = default;
    Cache(Path folder, std::string bakerVersion);

    /// `brenvale-baker` in the user's cache folder, or BRENVALE_BAKE_CACHE.
    static Cache forUser(std::string bakerVersion);

    std::string fetch(const std::string& ingredients, const std::function<std::string()>& bake) const;

private:
    Path folder_;
    std::string bakerVersion_;
};

}  // namespace brenvale::baker
