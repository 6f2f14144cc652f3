/*
 * Builds the stock looks and keeps a material's named values. Each look adds to a plainer one:
 * toon starts from matte, and matte from unlit. Colours, numbers and textures lie in separate
 * maps, so one name may stand in all three. The main colour is apart from them: its name leads to
 * a field of its own and is never a key in the colour map.
 */
#include "engine/render/Material.h"

#include <utility>

namespace brenvale {
namespace {

// Returns a copy, because the callers pass fallbacks that are temporaries and end with the call.
template <class Map>
typename Map::mapped_type valueOr(const Map& map, std::string_view name,
                                  const typename Map::mapped_type& fallback) {
    const auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}

/// Makes a string of the name only the first time, since tweens write every frame.
template <class Map>
void assign(Map& map, std::string_view name, typename Map::mapped_type value) {
    if (const auto found = map.find(name); found != map.end()) {
        found->second = std::move(value);
    } else {
        map.emplace(name, std::move(value));
    }
}

}  // namespace

std::shared_ptr<Material> Material::toon(Color color) {
    auto material = matte(color);
    material->glossy = true;
    material->outlineWidth = kOutlineWidth;
    return material;
}

std::shared_ptr<Material> Material::matte(Color color) {
    auto material = unlit(color);
    material->lit = true;
    return material;
}

std::shared_ptr<Material> Material::unlit(Color color) {
    auto material = std::make_shared<Material>();
    material->setColor(color);
    return material;
}

Material& Material::setColor(Color color) {
    color_ = color;
    return *this;
}

bool Material::hasColor(std::string_view name) const {
    return name == kColor || colors_.contains(name);
}

Color Material::color(std::string_view name) const {
    return name == kColor ? color_ : valueOr(colors_, name, {1, 1, 1, 1});
}

Material& Material::setColor(std::string_view name, Color color) {
    // Without this, the map would hold a second main colour that color() does not see.
    if (name == kColor) return setColor(color);
    assign(colors_, name, color);
    return *this;
}

bool Material::hasNumber(std::string_view name) const {
    return numbers_.contains(name);
}

float Material::number(std::string_view name) const {
    // A stored 0 reads the same as a missing number; only hasNumber() tells them apart.
    return valueOr(numbers_, name, 0);
}

Material& Material::setNumber(std::string_view name, float number) {
    assign(numbers_, name, number);
    return *this;
}

std::shared_ptr<Texture> Material::texture(std::string_view name) const {
    return valueOr(textures_, name, nullptr);
}

Material& Material::setTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    // Setting null keeps the name with a null texture, which reads like a missing one.
    assign(textures_, name, std::move(texture));
    return *this;
}

}  // namespace brenvale
