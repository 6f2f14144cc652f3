#pragma once

#include "engine/math/Vec3.h"
#include "engine/physics/BasicContact.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Collider3D.h"

namespace brenvale {

/// The argument of the 3D contact hooks. BasicContact lists its fields.
struct Contact3D : BasicContact<Collider3D, Body3D, Vec3> {};

}  // namespace brenvale
