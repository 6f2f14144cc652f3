#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "VelmoFramework/Scripts/foundations/Archivio.h"
#include "VelmoFramework/Scripts/foundations/DateTime.h"
#include "VelmoFramework/Scripts/foundations/Testo.h"

namespace brenvale::VelmoFramework {

/// What a save file holds.
template <typename T>
struct PacchettoSalvataggio {
    std::string chiave;
    T valore{};

    void Serializza(Archivio& archivio) {
        archivio.Campo("chiave", chiave);
        archivio.Richiedi("valore");
        archivio.Campo("valore", valore);
    }
};

/// A date in a form that can be saved. The date is taken to be in UTC.
struct JsonDateTime {
    /// The `DateTime::ticks` of 1 January 1601.
    static constexpr std::int64_t kOrigine = 504'911'232'000'000'000;

    /// 100 ns intervals since that day.
    std::int64_t value = 0;

    JsonDateTime() = default;
    JsonDateTime(DateTime data) : value(data.ticks - kOrigine) {}
    operator DateTime() const {
        return {std::min(value, std::numeric_limits<std::int64_t>::max() - kOrigine) + kOrigine};
    }

    void Serializza(Archivio& archivio) { archivio.Campo("value", value); }
};

/// What loading a T gives. A record may be absent; a flag, a number or a text falls back on its default.
template <typename T>
using Caricato = std::conditional_t<Serializzabile<T>, std::optional<T>, T>;

/// The packet as compact JSON, in Base64 when `criptato`. That hides it from a glance, nothing more.
template <typename T>
std::string ConvertiInStringa(std::string_view chiave, T valore, bool criptato = true) {
    PacchettoSalvataggio<T> pacchetto{std::string(chiave), std::move(valore)};
    const std::string json = Archivio::Scrivi([&](Archivio& archivio) { pacchetto.Serializza(archivio); });
    return criptato ? ToBase64(json) : json;
}

/// The value of a packet in plain JSON, or nothing when the text is no such packet.
template <typename T>
std::optional<T> LeggiPacchetto(std::string_view stringa) {
    PacchettoSalvataggio<T> pacchetto;
    if (!Archivio::Leggi(stringa, [&](Archivio& archivio) { pacchetto.Serializza(archivio); }))
        return std::nullopt;
    return std::move(pacchetto.valore);
}

template <typename T>
Caricato<T> ComeCaricato(std::optional<T> valore) {
    if constexpr (Serializzabile<T>) {
        return valore;
    } else {
        return std::move(valore).value_or(T{});
    }
}

/// The value of a packet in plain JSON.
template <typename T>
Caricato<T> ConvertiInOggetto(std::string_view stringa) {
    return ComeCaricato(LeggiPacchetto<T>(stringa));
}

}  // namespace brenvale::VelmoFramework
