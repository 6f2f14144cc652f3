#pragma once

#include "engine/scene/Component.h"

namespace brenvale::pool {

enum class TipoPallaBiliardo { ROSSA, BLU, BIANCA, NERA, NESSUNA };

/// Marks a ball, and tells its kind.
class TagPallaBiliardo : public Component {
public:
    /// The kind of ball, which says whose it is.
    TipoPallaBiliardo tipoPalla = TipoPallaBiliardo::ROSSA;
};

}  // namespace brenvale::pool
