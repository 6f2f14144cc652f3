#pragma once

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/physics/internal/Records.h"
#include "engine/scene/Guard.h"

namespace brenvale::physics {

enum class Phase { Begin, Stay, End };

/// Turns each step's touching colliders into begin, stay and end calls. Pairs are known by their colliders,
/// not by the libraries' contacts, which come and go whenever a shape or a body type changes.
template <class Space>
class PairTracker {
public:
    /// Notes that two colliders touch in this step; the first report of a pair counts. The normal points
    /// toward `a`, and the velocity is that of `b` minus that of `a`.
    void report(Part<Space>& a, Part<Space>& b, Vec3 point, Vec3 normal, Vec3 relativeVelocity) {
        if (b.id < a.id) return report(b, a, point, -normal, -relativeVelocity);
        const Pair pair{&a, &b, a.isTrigger || b.isTrigger, point, normal, relativeVelocity};
        const auto place = std::lower_bound(current_.begin(), current_.end(), pair);
        if (place == current_.end() || pair < *place) current_.insert(place, pair);
    }

    /// Drops, without an end, the pairs of colliders that were disabled. Call it before their records go.
    void forgetRetired() {
        std::erase_if(previous_, [](const Pair& pair) { return pair.isRetired(); });
    }

    /// Closes the step and calls the hooks.
    void dispatch() {
        for (const Pair& pair : previous_) keepIfStillClose(pair);
        for (const Pair& pair : previous_) {
            if (!contains(current_, pair)) deliver(pair, Phase::End);
        }
        for (const Pair& pair : current_)
            deliver(pair, contains(previous_, pair) ? Phase::Stay : Phase::Begin);
        previous_.swap(current_);
        current_.clear();
    }

private:
    /// Solids at rest hover within this distance of each other.
    static constexpr float kRestingGap = 0.03f;

    struct Pair {
        Part<Space>* a;
        Part<Space>* b;
        bool isTrigger;
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;

        bool isRetired() const { return a->collider == nullptr || b->collider == nullptr; }
        bool operator<(const Pair& other) const {
            return std::tie(a->id, b->id, isTrigger) < std::tie(other.a->id, other.b->id, other.isTrigger);
        }
    };

    /// One side of a pair, captured before any hook can retire its records.
    struct Side {
        Ref<typename Space::Collider> collider;
        Ref<typename Space::Body> body;

        explicit Side(const Part<Space>& part) : collider(part.collider), body(part.rigid->body) {}
    };

    static bool contains(const std::vector<Pair>& pairs, const Pair& pair) {
        return std::binary_search(pairs.begin(), pairs.end(), pair);
    }

    /// The solver is silent about bodies that sleep or have just stopped being dynamic.
    void keepIfStillClose(const Pair& pair) {
        Part<Space>& a = *pair.a;
        Part<Space>& b = *pair.b;
        if (pair.isTrigger || contains(current_, pair) || !a.isSolid() || !b.isSolid() || !a.meets(b)) return;
        const Gap gap = a.gapTo(b, kRestingGap);
        if (gap.distance <= kRestingGap)
            report(a, b, gap.point, pair.normal, b.rigid->velocity - a.rigid->velocity);
    }

    static void deliver(const Pair& pair, Phase phase) {
        if (pair.isRetired()) return;
        const Side a(*pair.a);
        const Side b(*pair.b);
        const auto hook = Space::hookFor(pair.isTrigger, phase);
        tell(a, hook, contactFor(a, b, pair, 1));
        tell(b, hook, contactFor(b, a, pair, -1));
    }

    static typename Space::Contact contactFor(const Side& receiver, const Side& other, const Pair& pair,
                                              float sign) {
        return {{.collider = other.collider,
                 .body = other.body,
                 .ownCollider = receiver.collider,
                 .point = Space::toVector(pair.point),
                 .normal = Space::toVector(pair.normal * sign),
                 .relativeVelocity = Space::toVector(pair.relativeVelocity * sign)}};
    }

    static void tell(const Side& side, typename Space::Hook hook, const typename Space::Contact& contact) {
        const Node& node = side.collider->node();
        tell(node, hook, contact);
        if (side.body && &side.body->node() != &node) tell(side.body->node(), hook, contact);
    }

    static void tell(const Node& node, typename Space::Hook hook, const typename Space::Contact& contact) {
        for (int i = 0, count = node.componentCount(); i < count; ++i) {
            Component& component = node.componentAt(i);
            if (component.isEnabled()) guarded(&component, [&] { (component.*hook)(contact); });
        }
    }

    /// Both are sorted.
    std::vector<Pair> previous_;
    std::vector<Pair> current_;
};

}  // namespace brenvale::physics
