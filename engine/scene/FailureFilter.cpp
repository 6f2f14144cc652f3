/*
 * Keeps the newest filter in one global while each object holds the one it replaced, so they must
 * be destroyed newest first.
 */
#include "engine/scene/FailureFilter.h"

#include <utility>

namespace brenvale {
namespace {

FailureFilter::Take newest;

}  // namespace

FailureFilter::FailureFilter(Take take) : previous_(std::exchange(newest, std::move(take))) {}

FailureFilter::~FailureFilter() {
    newest = std::move(previous_);
}

bool FailureFilter::takes(const std::exception& failure) {
    return newest && newest(failure);
}

}  // namespace brenvale
