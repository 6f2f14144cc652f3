/*
 * Turns an exception caught at the edge of a callback into one error line that names the type and
 * path of the object it came from, unless the failure filter takes the exception first.
 */
#include "engine/scene/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/FailureFilter.h"
#include "engine/scene/Log.h"
#include "engine/scene/Node.h"

namespace brenvale {
namespace {

std::string describe(const Object* object) {
    if (const auto* component = dynamic_cast<const Component*>(object)) {
        return shortTypeName(typeid(*component)) + " on \"" + component->node().path() + '"';
    }
    if (const auto* node = dynamic_cast<const Node*>(object)) return '"' + node->path() + '"';
    return "A callback";
}

}  // namespace

std::string shortTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // The search for the last `::` ends at the first `<`, so scopes inside template arguments
    // don't count: `a::Box<b::C>` gives `Box<b::C>`.
    const std::size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

void reportFailure(const Object* culprit, const std::exception& failure) {
    if (FailureFilter::takes(failure)) return;
    Log::error(describe(culprit) + " failed: " + failure.what());
}

}  // namespace brenvale
