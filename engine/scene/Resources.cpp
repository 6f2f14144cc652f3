/*
 * Finds a stored Tree by path and instantiates it under the given parent.
 */
#include "engine/scene/Resources.h"

namespace brenvale {

Ref<Node> instantiateResource(std::string_view path, Ref<Node> parent) {
    const Tree* tree = resources().find<Tree>(path);
    if (tree == nullptr) {
        Log::error("There is no object tree at \"" + std::string(path) + '"');
        return {};
    }
    // "props/crate" gives "crate"; a path without a slash is used whole.
    const std::size_t slash = path.rfind('/');
    return instantiate(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), *tree,
                       parent);
}

}  // namespace brenvale
