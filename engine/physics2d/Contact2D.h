#pragma once

#include "engine/math/Vec2.h"
#include "engine/physics/BasicContact.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"

namespace brenvale {

/// The argument of the 2D contact hooks. BasicContact lists its fields.
struct Contact2D : BasicContact<Collider2D, Body2D, Vec2> {};

}  // namespace brenvale
