#pragma once

#include "engine/scene/Component.h"

namespace brenvale {

/// Offers the product page's link to the share sheet.
class Sharing : public Component {
public:
    void Share() const;
};

}  // namespace brenvale
