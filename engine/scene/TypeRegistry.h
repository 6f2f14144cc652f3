#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/DynamicValue.h"
#include "engine/scene/System.h"
#include "engine/scene/World.h"

namespace brenvale {

/// Classes whose fields and methods can be reached by name. A class opts in, for the life of the world,
/// before anything names it; describing it again is harmless.
///
///     types().add<Door>("Door").base<Furniture>().field("isOpen", &Door::isOpen);
class TypeRegistry : public System {
public:
    /// A private member is not inherited, and neither is a static one.
    enum class Access { Public, Private };
    enum class MemberKind { Method, Field };

    struct Member {
        std::function<DynamicValue(void* object)> evaluate;
        bool isInherited = false;
        bool isStatic = false;
    };

    struct Type {
        std::string name;
        std::map<std::pair<MemberKind, std::string>, Member> members;
        /// Each is empty where the class has no base, or is not a component.
        std::function<ObjectView(void* object)> toBase;
        std::function<std::optional<ObjectView>()> findActive;
    };

    template <class T>
    class Description;

    template <class T>
    Description<T> add(std::string name);

    /// The names of the members numbered 0, 1, 2 and so on.
    template <class Enum>
    void addEnum(std::vector<std::string> names) {
        enumNames_[typeid(Enum)] = std::move(names);
    }

    /// Null for a class that has not opted in.
    const Type* find(std::string_view name) const;
    const Type* find(const std::type_info& type) const;
    std::string nameOf(const std::type_info& type) const;

    /// The same object as its direct base class, if it has one.
    std::optional<ObjectView> baseOf(const ObjectView& object) const;

    /// Calls the method or reads the field, declared or inherited. Nothing when there is no such member.
    /// A view of a type with no object behind it reaches only static members.
    std::optional<DynamicValue> evaluate(const ObjectView& object, MemberKind kind,
                                         std::string_view name) const;

    /// Anything as a dynamic value. Handles and pointers give their target, or no value when they have none.
    template <class T>
    DynamicValue wrap(T&& value) const;

private:
    template <class Handle>
    DynamicValue wrapTarget(Handle&& handle) const;
    template <class T>
    ObjectView viewOf(const T& object) const;
    EnumMember enumMember(const std::type_info& type, int number) const;

    std::map<std::type_index, Type> types_;
    std::map<std::type_index, std::vector<std::string>> enumNames_;
};

inline TypeRegistry& types() {
    return world().system<TypeRegistry>();
}

template <class T>
class TypeRegistry::Description {
public:
    explicit Description(Type& type) : type_(type) {}

    template <class Base>
    Description& base() {
        type_.toBase = [](void* object) {
            const Base* base = static_cast<T*>(object);
            return ObjectView::pointingAt(typeid(Base), base);
        };
        return *this;
    }

    /// A pointer to a field, static or not.
    template <class Field>
    Description& field(std::string name, Field pointer, Access access = Access::Public) {
        return describe(MemberKind::Field, std::move(name), pointer, access);
    }

    /// A pointer to a method without arguments, static or not.
    template <class Method>
    Description& method(std::string name, Method pointer, Access access = Access::Public) {
        return describe(MemberKind::Method, std::move(name), pointer, access);
    }

private:
    template <class Pointer>
    static decltype(auto) use(Pointer pointer, [[maybe_unused]] T* object) {
        if constexpr (std::is_member_pointer_v<Pointer>) {
            return std::invoke(pointer, object);
        } else if constexpr (std::is_invocable_v<Pointer>) {
            return pointer();
        } else {
            return *pointer;
        }
    }

    template <class Pointer>
    Description& describe(MemberKind kind, std::string name, Pointer pointer, Access access) {
        Member& member = type_.members[{kind, std::move(name)}];
        member.isStatic = !std::is_member_pointer_v<Pointer>;
        member.isInherited = access == Access::Public && !member.isStatic;
        member.evaluate = [pointer](void* address) -> DynamicValue {
            T* object = static_cast<T*>(address);
            if constexpr (std::is_void_v<decltype(use(pointer, object))>) {
                use(pointer, object);
                return {};
            } else {
                return types().wrap(use(pointer, object));
            }
        };
        return *this;
    }

    Type& type_;
};

template <class T>
TypeRegistry::Description<T> TypeRegistry::add(std::string name) {
    Type& type = types_[typeid(T)];
    type.name = std::move(name);
    if constexpr (std::is_base_of_v<Component, T>) {
        type.findActive = []() -> std::optional<ObjectView> {
            const Ref<T> found = world().findFirst<T>();
            return found ? std::optional(ObjectView::pointingAt(*found)) : std::nullopt;
        };
    }
    return Description<T>(type);
}

template <class T>
DynamicValue TypeRegistry::wrap(T&& value) const {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Plain, DynamicValue> || std::is_same_v<Plain, bool> ||
                  std::is_same_v<Plain, char>) {
        return value;
    } else if constexpr (std::is_arithmetic_v<Plain>) {
        return static_cast<std::conditional_t<std::is_integral_v<Plain>, int, float>>(value);
    } else if constexpr (std::is_enum_v<Plain>) {
        return enumMember(typeid(Plain), static_cast<int>(value));
    } else if constexpr (std::is_null_pointer_v<Plain>) {
        return {};
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<Plain, Node>) {
        return Ref<Node>(const_cast<Node&>(value));
    } else if constexpr (std::is_pointer_v<Plain> || requires { *value.get(); }) {
        return wrapTarget(std::forward<T>(value));
    } else if constexpr (std::is_lvalue_reference_v<T>) {
        return viewOf(value);
    } else {
        return ObjectView::owning<Plain>(std::forward<T>(value));
    }
}

/// A handle returned by value may be its target's only owner, so the view keeps it.
template <class Handle>
DynamicValue TypeRegistry::wrapTarget(Handle&& handle) const {
    if (!handle) return {};
    DynamicValue target = wrap(*handle);
    if constexpr (!std::is_lvalue_reference_v<Handle>) {
        if (auto* view = std::get_if<ObjectView>(&target)) {
            view->data = {std::make_shared<Handle>(std::forward<Handle>(handle)), view->data.get()};
        }
    }
    return target;
}

/// As its run-time class, unless that one has not opted in while T has.
template <class T>
ObjectView TypeRegistry::viewOf(const T& object) const {
    if constexpr (std::is_polymorphic_v<T>) {
        if (find(typeid(object)) != nullptr || find(typeid(T)) == nullptr) {
            return ObjectView::pointingAt(typeid(object), dynamic_cast<const void*>(&object));
        }
    }
    return ObjectView::pointingAt(object);
}

}  // namespace brenvale
