#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/World.h"

namespace brenvale {

/// Things found by path at run time, such as a Tree or an AudioClip.
class Resources final : public System {
public:
    template <class T>
    void add(std::string path, T resource) {
        byPath_[std::move(path)] = std::move(resource);
    }

    /// Null when the path names nothing, or something that is not a T.
    template <class T>
    const T* find(std::string_view path) const {
        const auto found = byPath_.find(path);
        return found != byPath_.end() ? std::any_cast<T>(&found->second) : nullptr;
    }

private:
    std::map<std::string, std::any, std::less<>> byPath_;
};

inline Resources& resources() {
    return world().system<Resources>();
}

/// Builds the Tree stored at `path`, named after the path's last part. A path that names no Tree logs
/// an error and gives none.
Ref<Node> instantiateResource(std::string_view path, Ref<Node> parent = {});

}  // namespace brenvale
