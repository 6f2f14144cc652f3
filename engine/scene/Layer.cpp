/*
 * Keeps one table from names to layers for the whole run, in which `find` looks up what `setName`
 * stored.
 */
#include "engine/scene/Layer.h"

#include <functional>
#include <map>
#include <string>

namespace brenvale {
namespace {

std::map<std::string, Layer, std::less<>>& layersByName() {
    static std::map<std::string, Layer, std::less<>> layers{{"Default", kDefaultLayer}};
    return layers;
}

}  // namespace

void Layer::setName(std::string_view name) const {
    // A name used again moves to the new layer; one layer may have several names.
    layersByName()[std::string(name)] = *this;
}

std::optional<Layer> Layer::find(std::string_view name) {
    const auto found = layersByName().find(name);
    return found == layersByName().end() ? std::nullopt : std::optional(found->second);
}

}  // namespace brenvale
