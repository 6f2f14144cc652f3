#pragma once

#include "engine/scene/Component.h"

namespace brenvale {

/// Sorts the renderers on and below its node as one thing, at its own order and depth. Their orders then
/// count only among themselves. Groups may be nested.
class SortingGroup : public Component {
public:
    explicit SortingGroup(int order = 0) : order_(order) {}

    int order() const { return order_; }
    SortingGroup& setOrder(int order) {
        order_ = order;
        return *this;
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    int order_;
};

}  // namespace brenvale
