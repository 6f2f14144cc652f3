/*
 * Writes each rule into the rows of both layers, so that either one gives the same answer.
 */
#include "engine/physics/CollisionMatrix.h"

namespace brenvale {

void CollisionMatrix::setCollides(Layer a, Layer b, bool collides) {
    const auto setRow = [&](Layer row, LayerMask column) {
        LayerMask& ignored = ignored_.at(static_cast<std::size_t>(row.index));
        ignored = collides ? ignored & ~column : ignored | column;
    };
    setRow(a, b);
    setRow(b, a);
}

LayerMask CollisionMatrix::ignoredBy(Layer layer) const {
    const auto row = static_cast<std::size_t>(layer.index);
    // An index past the table gets the full mask here, whereas at() in setCollides throws.
    return row < ignored_.size() ? ignored_[row] : LayerMask::all();
}

}  // namespace brenvale
