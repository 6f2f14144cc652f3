#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <variant>

#include "engine/scene/Ref.h"

namespace brenvale {

class Node;

struct EnumMember {
    const std::type_info* type = nullptr;
    int number = 0;
    std::string name;
};

/// An object of any other class. It owns what a method returned by value, but only points at a component
/// or a field: use it at once, and do not keep it.
struct ObjectView {
    const std::type_info* type = nullptr;
    std::shared_ptr<void> data;

    template <class T>
    static ObjectView pointingAt(const T& object) {
        return pointingAt(typeid(T), &object);
    }
    static ObjectView pointingAt(const std::type_info& type, const void* address) {
        return {&type, std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<void*>(address))};
    }
    template <class T>
    static ObjectView owning(T object) {
        return {&typeid(T), std::make_shared<T>(std::move(object))};
    }

    /// Null unless the type is exactly T.
    template <class T>
    T* as() const {
        return *type == typeid(T) ? static_cast<T*>(data.get()) : nullptr;
    }
};

/// A value whose type is known only at run time. The default is no value.
using DynamicValue =
    std::variant<std::monostate, bool, int, float, char, std::string, EnumMember, Ref<Node>, ObjectView>;

}  // namespace brenvale
