#include "engine/scene/Ref.h"

#include <deque>
#include <vector>

namespace brenvale {
namespace {

/// Counters are reused but never freed, so that a stale Ref always has one to look at.
struct Generations {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
    std::uint64_t objectsMade = 0;
};

Generations& generations() {
    static Generations instance;
    return instance;
}

std::uint32_t* takeGeneration() {
    Generations& pool = generations();
    if (pool.unused.empty()) return &pool.all.emplace_back(0);
    std::uint32_t* generation = pool.unused.back();
    pool.unused.pop_back();
    return generation;
}

}  // namespace

Object::Object() : generation_(takeGeneration()), serial_(++generations().objectsMade) {}

Object::~Object() {
    expire();
    generations().unused.push_back(generation_);
}

void throwDeadReference() {
    throw DeadReference();
}

}  // namespace brenvale
