/*
 * Looks up described classes and reaches their members by name. To evaluate a member, it starts at
 * the object's own type and climbs through baseOf until a level has one that may be used, so a
 * derived member hides its base's. The climb ends at a class that has no base or was never
 * described.
 */
#include "engine/scene/TypeRegistry.h"

#include "engine/scene/Guard.h"

namespace brenvale {

const TypeRegistry::Type* TypeRegistry::find(std::string_view name) const {
    for (const auto& [id, type] : types_) {
        if (type.name == name) return &type;
    }
    return nullptr;
}

const TypeRegistry::Type* TypeRegistry::find(const std::type_info& type) const {
    const auto found = types_.find(type);
    return found != types_.end() ? &found->second : nullptr;
}

std::string TypeRegistry::nameOf(const std::type_info& type) const {
    const Type* described = find(type);
    return described != nullptr ? described->name : shortTypeName(type);
}

std::optional<ObjectView> TypeRegistry::baseOf(const ObjectView& object) const {
    const Type* type = find(*object.type);
    if (type == nullptr || !type->toBase) return std::nullopt;
    return type->toBase(object.data.get());
}

std::optional<DynamicValue> TypeRegistry::evaluate(const ObjectView& object, MemberKind kind,
                                                   std::string_view name) const {
    for (std::optional<ObjectView> level = object; level; level = baseOf(*level)) {
        const Type* type = find(*level->type);
        if (type == nullptr) break;
        const auto found = type->members.find({kind, std::string(name)});
        if (found == type->members.end()) continue;
        const Member member = found->second;  // a copy, since a method may describe its class again
        if (!member.isStatic && !object.data) continue;
        // Private and static members count only at the object's own type. A private field of
        // Furniture is passed over when the object is a Door, and the climb goes on.
        if (member.isInherited || *level->type == *object.type) return member.evaluate(level->data.get());
    }
    return std::nullopt;
}

EnumMember TypeRegistry::enumMember(const std::type_info& type, int number) const {
    const auto names = enumNames_.find(type);
    // With two names, 1 gives the second, while 2 and -1 give "2" and "-1".
    const bool isNamed = names != enumNames_.end() && number >= 0 && number < std::ssize(names->second);
    return {&type, number, isNamed ? names->second[number] : std::to_string(number)};
}

}  // namespace brenvale
