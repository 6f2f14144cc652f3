#pragma once

#include <initializer_list>

#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"

namespace brenvale {

/// A picture that stands about, placed as for red's end of a 2D field.
struct Prop {
    Sprite sprite;
    Vec2 place;
    float degrees = 0;
    float scale = 1;
};

/// Puts a prop at the side's end. Only its place turns round, so its shadow still falls the usual way.
inline Ref<SpriteRenderer> putProp(Node& parent, Giocatore side, int order, const Prop& prop) {
    const Ref<SpriteRenderer> shown = picture(parent, prop.sprite, order, forSide(side, prop.place));
    shown->node().turned(prop.degrees).scaled(prop.scale);
    return shown;
}

inline void putProps(Node& parent, Giocatore side, int order, std::initializer_list<Prop> props) {
    for (const Prop& prop : props) putProp(parent, side, order, prop);
}

}  // namespace brenvale
