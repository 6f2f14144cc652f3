#pragma once

#include <algorithm>
#include <vector>

#include "engine/physics/internal/PairTracker.h"
#include "engine/physics/internal/Registry.h"

namespace brenvale::physics {

/// Finds what overlaps the triggers. The libraries never see a trigger: they would ignore any pair without a
/// dynamic body.
template <class Space>
class TriggerSweep {
public:
    /// Between substeps only what travels with a velocity can have met something new.
    enum class Scope { Everything, Travelling };

    void run(const Registry<Space>& registry, PairTracker<Space>& pairs, Scope scope) {
        sortParts(registry, scope);
        for (std::size_t i = 0; i < active_.size(); ++i) {
            const Entry& entry = active_[i];
            for (std::size_t j = i + 1; j < active_.size() && active_[j].extent.min.x <= entry.extent.max.x;
                 ++j) {
                test(entry, active_[j], pairs);
            }
            for (const Entry& other : passive_) test(entry, other, pairs);
        }
    }

private:
    /// A compact copy, to keep the inner loops in the cache.
    struct Entry {
        Extent extent;
        bool isTrigger;
        Part<Space>* part;
    };

    static bool isActive(const Rigid<Space>& rigid, Scope scope) {
        return scope == Scope::Everything ? !rigid.isScenery() : rigid.velocity.lengthSquared() > 0;
    }

    void sortParts(const Registry<Space>& registry, Scope scope) {
        active_.clear();
        passive_.clear();
        for (const auto& part : registry.parts()) {
            if (part->isInert()) continue;
            auto& entries = isActive(*part->rigid, scope) ? active_ : passive_;
            entries.push_back({part->worldExtent, part->isTrigger, part.get()});
        }
        std::ranges::sort(active_, {}, [](const Entry& entry) { return entry.extent.min.x; });
    }

    static void test(const Entry& first, const Entry& second, PairTracker<Space>& pairs) {
        if (!(first.isTrigger || second.isTrigger) || !first.extent.overlaps(second.extent)) return;
        Part<Space>& a = *first.part;
        Part<Space>& b = *second.part;
        if (!a.meets(b)) return;
        const Gap gap = a.gapTo(b, 0);
        if (gap.distance <= 0)
            pairs.report(a, b, gap.point, gap.normal, b.rigid->velocity - a.rigid->velocity);
    }

    std::vector<Entry> active_;
    std::vector<Entry> passive_;
};

}  // namespace brenvale::physics
