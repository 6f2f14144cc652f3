#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace brenvale {

/// A version of the form major.minor.hotfix.
class Versione {
public:
    /// Missing numbers are 0. So are bad ones, each with a warning.
    explicit Versione(std::string_view stringa);

    void Stampa() const;
    const std::string& ToString() const { return stringaVersione; }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(stringaVersione); }

    /// False for anything that is not a `Versione`, a null pointer included.
    template <typename T>
    bool Equals(const T& oggettoDaComparare) const {
        if constexpr (std::is_base_of_v<Versione, T>) return *this == oggettoDaComparare;
        return false;
    }

    std::strong_ordering operator<=>(const Versione& altra) const;
    bool operator==(const Versione& altra) const { return (*this <=> altra) == 0; }

    /// Always three numbers, whatever was parsed.
    std::string stringaVersione;
    int majorVersion = 0;
    int minorVersion = 0;
    int hotfixVersion = 0;
};

}  // namespace brenvale
