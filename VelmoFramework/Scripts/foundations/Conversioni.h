#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "VelmoFramework/Scripts/foundations/DateTime.h"
#include "engine/scene/DynamicValue.h"

/// Dynamic values as the types that callers want.
namespace brenvale::VelmoFramework {
namespace conversione {

// Each gives nothing where the conversion is not defined.
std::optional<bool> InBooleano(const DynamicValue& valore);
std::optional<int> InIntero(const DynamicValue& valore);
std::optional<float> InDecimale(const DynamicValue& valore);
std::optional<char> InCarattere(const DynamicValue& valore);
std::optional<std::string> InTesto(const DynamicValue& valore);
std::optional<DateTime> InData(const DynamicValue& valore);
/// Plain values and nodes only, so the result is safe to keep.
std::optional<DynamicValue> InQualsiasi(const DynamicValue& valore);

void AvvisaFallimento(const DynamicValue& valore, std::string_view nomeCampo);

template <typename T>
std::optional<T> InTipoEsatto(const DynamicValue& valore) {
    const auto* oggetto = std::get_if<ObjectView>(&valore);
    if constexpr (std::is_same_v<T, Ref<Node>>) {
        if (const auto* nodo = std::get_if<T>(&valore)) return *nodo;
    } else if constexpr (std::is_enum_v<T>) {
        const auto* membro = std::get_if<EnumMember>(&valore);
        if (membro != nullptr && *membro->type == typeid(T)) return static_cast<T>(membro->number);
    } else if constexpr (requires(T maniglia) { T(maniglia.get()).template as<Object>(); }) {
        using Componente = std::remove_pointer_t<decltype(T().get())>;
        if (oggetto != nullptr && oggetto->as<Componente>() != nullptr) return T(oggetto->as<Componente>());
    } else {
        if (oggetto != nullptr && oggetto->as<T>() != nullptr) return *oggetto->as<T>();
    }
    return std::nullopt;
}

template <typename T>
std::optional<T> In(const DynamicValue& valore) {
    // clang-format off
    if constexpr (std::is_same_v<T, bool>) return InBooleano(valore);
    else if constexpr (std::is_same_v<T, int>) return InIntero(valore);
    else if constexpr (std::is_same_v<T, float>) return InDecimale(valore);
    else if constexpr (std::is_same_v<T, char>) return InCarattere(valore);
    else if constexpr (std::is_same_v<T, std::string>) return InTesto(valore);
    else if constexpr (std::is_same_v<T, DateTime>) return InData(valore);
    else if constexpr (std::is_same_v<T, DynamicValue>) return InQualsiasi(valore);
    else return InTipoEsatto<T>(valore);
    // clang-format on
}

}  // namespace conversione

/// Plain values convert among themselves, anything else only to its own type (a `Ref` for a component).
/// A failure warns and gives T's default; no value gives it silently.
template <typename T>
T ConvertiGeneric(const DynamicValue& valore, std::string_view nomeCampo = {}) {
    if (std::holds_alternative<std::monostate>(valore)) return T{};
    std::optional<T> convertito = conversione::In<T>(valore);
    if (!convertito) conversione::AvvisaFallimento(valore, nomeCampo);
    return convertito ? std::move(*convertito) : T{};
}

/// False for no value, a destroyed node, zero and the empty text.
bool ConvertiInBooleana(const DynamicValue& var);

}  // namespace brenvale::VelmoFramework
