#pragma once

#include <string_view>

#include "engine/content/AtlasPage.h"
#include "engine/content/ContentId.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace brenvale {

/// The margins that keep their size when a picture is stretched in nine slices, in world units.
struct SliceBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

struct SpriteInfo {
    /// In world units.
    Vec2 size{0, 0};
    /// The point that sits on the node: (0, 0) is the lower left corner and (1, 1) the upper right.
    Vec2 pivot{0.5f, 0.5f};
    SliceBorder border{};
    AtlasPage page{};
    /// Texture coordinates of two corners. v is 0 at the page's first row, which is its top.
    Vec2 uvLowerLeft{0, 1};
    Vec2 uvUpperRight{1, 0};
    /// No pixel lets anything through, so the picture can be drawn without blending.
    bool opaque = false;
    /// The picture fills a page of its own, so its texture may repeat.
    bool tiles = false;
    /// The largest rectangle that lets nothing through, in fractions of the size from the lower left corner.
    /// Stretched over the whole view, it hides what was drawn before. Empty when there is none.
    Rect opaqueCore{};
};

/// A handle to a baked picture: one of the generated `art::` constants, or empty. Main thread only.
class Sprite {
public:
    constexpr Sprite() = default;
    constexpr explicit Sprite(const char* path) : id_(path) {}

    /// Makes a picture at run time, on a page of its own, and keeps it for the life of the process. The
    /// page and the texture coordinates of `info` are filled in. Using a name again replaces the picture.
    static Sprite fromPixels(std::string_view name, Pixels pixels, SpriteInfo info);

    constexpr explicit operator bool() const { return static_cast<bool>(id_); }
    constexpr bool operator==(const Sprite&) const = default;
    constexpr std::string_view name() const { return id_.name(); }

    /// One hash lookup; no pixels are read. An empty sprite has no size and no page. Throws ContentError
    /// if the picture was not baked.
    const SpriteInfo& info() const;

    Vec2 size() const { return info().size; }
    Vec2 pivot() const { return info().pivot; }
    SliceBorder border() const { return info().border; }
    AtlasPage page() const { return info().page; }
    /// The pages of all pictures of its content folder.
    std::vector<AtlasPage> pagesOfFolder() const;

private:
    ContentId id_;
};

}  // namespace brenvale
