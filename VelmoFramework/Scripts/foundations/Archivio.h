#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "VelmoFramework/Scripts/foundations/DateTime.h"

namespace brenvale {

class Archivio;

/// A record that can be saved lists its fields, in order, in one method that serves both directions:
///
///     void Serializza(Archivio& archivio) {
///         archivio.Campo("volume", volume);
///         archivio.Campo("muto", muto);
///     }
template <typename T>
concept Serializzabile = requires(T record, Archivio& archivio) { record.Serializza(archivio); };

/// One JSON object, being written from a record's fields or read into them.
class Archivio {
public:
    using Campi = std::function<void(Archivio&)>;

    /// Compact JSON. A number that is not finite is written as 0.
    static std::string Scrivi(const Campi& campi);
    /// False, with the fields partly read, when the text is no object, a member has the wrong type, or lists
    /// and objects nest more than 16 levels deep.
    [[nodiscard]] static bool Leggi(std::string_view json, const Campi& campi);

    virtual ~Archivio() = default;

    // A field that the text lacks keeps its value.
    virtual void Campo(std::string_view nome, bool& valore) = 0;
    virtual void Campo(std::string_view nome, int& valore) = 0;
    virtual void Campo(std::string_view nome, std::int64_t& valore) = 0;
    virtual void Campo(std::string_view nome, float& valore) = 0;
    virtual void Campo(std::string_view nome, std::string& valore) = 0;

    template <typename Enum>
        requires std::is_enum_v<Enum>
    void Campo(std::string_view nome, Enum& valore) {
        int numero = static_cast<int>(valore);
        Campo(nome, numero);
        valore = static_cast<Enum>(numero);
    }

    template <Serializzabile Record>
    void Campo(std::string_view nome, Record& valore) {
        Oggetto(nome, [&valore](Archivio& interno) { valore.Serializza(interno); });
    }

    /// A date has no fields to save: use `JsonDateTime`.
    void Campo(std::string_view nome, DateTime& /*valore*/) {
        Oggetto(nome, [](Archivio&) {});
    }

    /// Makes the reading fail when the text lacks this member.
    virtual void Richiedi(std::string_view /*nome*/) {}

protected:
    virtual void Oggetto(std::string_view nome, const Campi& campi) = 0;
};

}  // namespace brenvale
