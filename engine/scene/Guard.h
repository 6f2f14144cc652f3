#pragma once

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/scene/Ref.h"

namespace brenvale {

/// A class's name without its namespaces.
std::string shortTypeName(const std::type_info& type);

/// Logs an error that names `culprit` (a node, a component, or null when unknown).
void reportFailure(const Object* culprit, const std::exception& failure);

/// The edge of a callback: runs `call`, and turns an exception into an error line so that play goes on.
template <class Call>
void guarded(const Object* culprit, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        reportFailure(culprit, failure);
    }
}

}  // namespace brenvale
