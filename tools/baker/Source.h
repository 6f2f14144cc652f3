#pragma once

#include "tools/baker/BakeError.h"
#include "tools/baker/FileIo.h"
#include "tools/baker/Text.h"

namespace brenvale::baker {

/// One hand-written file: a picture, a score or a recipe.
struct Source {
    Path path;
    std::string text;

    static Source read(const Path& path) { return {path, readFile(path)}; }

    /// The name of its constant in the generated header.
    std::string name() const { return camelCase(path.stem().string()); }

    /// Runs `work`, and blames this file for any BakeError in the way a compiler would.
    auto blame(auto work) const {
        try {
            return work();
        } catch (const BakeError& error) {
            const std::string line = error.line() > 0 ? ":" + std::to_string(error.line()) : "";
            throw std::runtime_error(path.string() + line + ": error: " + error.what());
        }
    }
};

}  // namespace brenvale::baker
