#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "VelmoFramework/Scripts/foundations/Testo.h"
#include "engine/math/Random.h"
#include "engine/scene/Log.h"

/// Arrays and lists. A `Lista` is a vector, an array or a span.
namespace brenvale::VelmoFramework {

template <typename Lista>
using ElementoDi = std::iter_value_t<decltype(std::begin(std::declval<Lista&>()))>;

/// False for an empty or dead handle or pointer. Numbers, texts and records are always present.
template <typename T>
bool IsPresente(const T& elemento) {
    if constexpr (!std::is_arithmetic_v<T> && !std::is_enum_v<T> && std::is_constructible_v<bool, const T&>) {
        return static_cast<bool>(elemento);
    }
    return true;
}

/// The text of a number, a string, a named object or a record with `ToString`.
template <typename T>
std::string TestoDi(const T& elemento) {
    if constexpr (std::is_same_v<T, bool>) {
        return elemento ? "True" : "False";
    } else if constexpr (std::is_floating_point_v<T>) {
        return ScriviDecimale(static_cast<float>(elemento));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(elemento));
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return "(" + TestoDi(elemento.x) + ", " + TestoDi(elemento.y) + ")";
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return "(" + TestoDi(elemento.x) + ", " + TestoDi(elemento.y) + ", " + TestoDi(elemento.z) + ")";
    } else if constexpr (requires { elemento->name(); }) {
        return elemento ? std::string(elemento->name()) : "Null";
    } else if constexpr (requires { elemento.ToString(); }) {
        return elemento.ToString();
    } else {
        return std::string(elemento);
    }
}

template <typename T>
void AggiungiAllArray(std::vector<T>& array, std::type_identity_t<T> elemento) {
    array.push_back(std::move(elemento));
}

/// The second array is taken by value, so it may be the first.
template <typename T>
void ConcatenaArray(std::vector<T>& array, std::vector<T> arrayDaAggiungere) {
    array.insert(array.end(), arrayDaAggiungere.begin(), arrayDaAggiungere.end());
}

/// From the first into the second.
template <typename T>
void CopiaArray(const std::vector<T>& array1, std::vector<T>& array2) {
    array2 = array1;
}

template <typename Lista>
void Mischia(Lista& lista) {
    const int lunghezza = static_cast<int>(std::size(lista));
    for (int k = 0; k + 1 < lunghezza; ++k) {
        std::iter_swap(std::begin(lista) + k, std::begin(lista) + brenvale::Random::range(k, lunghezza));
    }
}

/// `metodoPerParagonare` returns a negative number, zero or a positive one for less, equal and greater.
template <typename Lista, typename Paragone>
void Ordina(Lista& lista, Paragone metodoPerParagonare) {
    static_assert(
        !std::is_same_v<std::invoke_result_t<Paragone, ElementoDi<Lista>&, ElementoDi<Lista>&>, bool>,
        "the comparison is three-way");
    // A heap sort stays inside the list even with a comparison that never answers "equal".
    const auto precede = [&](auto& a, auto& b) { return metodoPerParagonare(a, b) < 0; };
    std::make_heap(std::begin(lista), std::end(lista), precede);
    std::sort_heap(std::begin(lista), std::end(lista), precede);
}

/// Moves every element one place towards the end, or the front. Without `loop` the freed place is emptied.
template <typename Lista>
void Shift(Lista& array, bool loop = false, bool indietreggia = false) {
    if (std::empty(array)) return;
    const auto primo = std::begin(array);
    const auto ultimo = std::prev(std::end(array));
    std::rotate(primo, indietreggia ? std::next(primo) : ultimo, std::end(array));
    if (!loop) *(indietreggia ? ultimo : primo) = ElementoDi<Lista>{};
}

template <typename Lista>
void StampaArray(const Lista& array) {
    for (const ElementoDi<Lista>& elemento : array) Log::info(TestoDi(elemento));
}

template <typename Lista1, typename Lista2>
bool ComparaArray(const Lista1& array1, const Lista2& array2) {
    if (std::size(array1) != std::size(array2)) {
        Log::info("Gli array hanno lunghezza diversa!");
        return false;
    }
    return std::equal(std::begin(array1), std::end(array1), std::begin(array2),
                      [](const auto& a, const auto& b) { return IsPresente(a) ? a == b : !IsPresente(b); });
}

/// Never finds an absent element.
template <typename Lista>
bool Contains(const Lista& array, const ElementoDi<Lista>& elementoDaCercare) {
    return IsPresente(elementoDaCercare) &&
           std::find(std::begin(array), std::end(array), elementoDaCercare) != std::end(array);
}

template <typename T>
[[nodiscard]] std::vector<T> EliminaValoriNullDaArray(std::vector<T> array) {
    std::erase_if(array, [](const T& elemento) { return !IsPresente(elemento); });
    return array;
}

template <typename Lista>
ElementoDi<Lista> Somma(const Lista& array) {
    ElementoDi<Lista> somma{};
    for (const auto elemento : array) somma += elemento;
    return somma;
}

/// Every flag is set; true for an empty array.
template <typename Lista>
bool IsTrue(const Lista& array) {
    return std::find(std::begin(array), std::end(array), false) == std::end(array);
}

template <typename Lista>
bool IsArrayTrue(const Lista& array1) {
    return IsTrue(array1);
}

/// No flag is set; true for an empty array.
template <typename Lista>
bool IsFalse(const Lista& array) {
    return std::find(std::begin(array), std::end(array), true) == std::end(array);
}

}  // namespace brenvale::VelmoFramework
