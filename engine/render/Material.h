#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Sprite.h"
#include "engine/math/Color.h"

namespace brenvale {

class Texture;

/// How a mesh looks, and a set of colours, numbers and textures kept by name. Renderers share materials
/// through std::shared_ptr; copying one clones it.
class Material {
public:
    /// The colour that tints what is drawn. Every material has it.
    static constexpr std::string_view kColor = "_Color";
    /// The texture that covers a mesh, if it has no sprite.
    static constexpr std::string_view kTexture = "_MainTex";
    /// The weight of the ink line, in pixels of a screen 1920 high.
    static constexpr float kOutlineWidth = 6;
    static constexpr Color kInk = Color::hex(0x26233A);
    /// Multiplies a lit surface where it is turned from the light.
    static constexpr Color kShade{0.82f, 0.79f, 0.86f};

    /// Banded light, a highlight and an ink outline: the look of a playing piece.
    static std::shared_ptr<Material> toon(Color color = {1, 1, 1, 1});
    /// Banded light alone: for floors and scenery.
    static std::shared_ptr<Material> matte(Color color = {1, 1, 1, 1});
    /// Exactly the authored colours.
    static std::shared_ptr<Material> unlit(Color color = {1, 1, 1, 1});

    Color color() const { return color_; }
    Material& setColor(Color color);

    /// Setting a name adds it. A missing colour reads white, a missing number 0, a missing texture null.
    bool hasColor(std::string_view name) const;
    Color color(std::string_view name) const;
    Material& setColor(std::string_view name, Color color);
    bool hasNumber(std::string_view name) const;
    float number(std::string_view name) const;
    Material& setNumber(std::string_view name, float number);
    std::shared_ptr<Texture> texture(std::string_view name = kTexture) const;
    Material& setTexture(std::string_view name, std::shared_ptr<Texture> texture);

    /// A picture laid over the mesh's texture coordinates. They may leave 0..1 only if the sprite tiles.
    Sprite sprite{};
    bool lit = false;
    /// Whether a lit surface shows a highlight.
    bool glossy = false;
    /// 0 for no outline.
    float outlineWidth = 0;
    Color outlineColor = kInk;
    /// Blends in sorting order, like a sprite, and hides nothing. A mesh is drawn so anyway while a colour
    /// of it is translucent; set this for a picture with holes, or for a flat mesh in a 2D scene.
    bool transparent = false;
    bool twoSided = false;

private:
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    Color color_{1, 1, 1, 1};
    ByName<Color> colors_;
    ByName<float> numbers_;
    ByName<std::shared_ptr<Texture>> textures_;
};

}  // namespace brenvale
