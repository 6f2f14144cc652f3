/*
 * Writes records as JSON text and reads them back through one description of their fields. The
 * caller's function visits an Archivio, which is a Scrittore when writing and a Lettore when
 * reading, so both directions share the same names. Nested records go through Oggetto, which
 * repeats the process on the inner record. Reading first parses the whole text, then checks each
 * value before storing it, and any failure makes the result false.
 */
#include "VelmoFramework/Scripts/foundations/Archivio.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "VelmoFramework/Scripts/foundations/Testo.h"

namespace brenvale {
namespace {

using Json = nlohmann::json;

/// Records inside records; the deepest saved today, a record in its packet, is two levels. A text that nests
/// deeper than this is damage, and the parse stops there rather than build a value for each bracket.
constexpr int kLivelliMassimi = 16;

// A type of its own, so that the catch in Analizza takes this case and nothing else.
struct TroppoProfondo {};

Json Analizza(std::string_view testo) {
    const auto fermaSeProfondo = [](int profondita, Json::parse_event_t evento, const Json& /*letto*/) {
        const bool apre =
            evento == Json::parse_event_t::object_start || evento == Json::parse_event_t::array_start;
        // The outermost bracket has depth 0, so sixteen levels may open and the seventeenth
        // throws. Returning false would only discard that value while the parser went on through
        // the rest.
        if (apre && profondita >= kLivelliMassimi) throw TroppoProfondo();
        return true;
    };
    try {
        return Json::parse(testo, fermaSeProfondo, /*allow_exceptions=*/false);
    } catch (const TroppoProfondo&) {
        // The same value that the parser returns for malformed text. It is not an object, so
        // LeggiOggetto refuses both in the same way.
        return Json::value_t::discarded;
    }
}

std::string TraVirgolette(std::string_view testo) {
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw in the
    // middle of a save.
    return Json(testo).dump(-1, ' ', false, Json::error_handler_t::replace);
}

class Scrittore final : public Archivio {
public:
    std::string Testo() const { return "{" + membri_ + "}"; }

    void Campo(std::string_view nome, bool& valore) override { Aggiungi(nome, valore ? "true" : "false"); }
    void Campo(std::string_view nome, int& valore) override { Aggiungi(nome, std::to_string(valore)); }
    void Campo(std::string_view nome, std::int64_t& valore) override {
        Aggiungi(nome, std::to_string(valore));
    }
    void Campo(std::string_view nome, std::string& valore) override { Aggiungi(nome, TraVirgolette(valore)); }
    void Campo(std::string_view nome, float& valore) override {
        // JSON has no number for infinity or NaN, so these are written as 0.
        Aggiungi(nome, VelmoFramework::ScriviDecimale(std::isfinite(valore) ? valore : 0.f));
    }

private:
    // The inner text is finished JSON and is added as it is: quoting it would turn the record into
    // a string.
    void Oggetto(std::string_view nome, const Campi& campi) override { Aggiungi(nome, Scrivi(campi)); }

    void Aggiungi(std::string_view nome, const std::string& json) {
        if (!membri_.empty()) membri_ += ',';
        membri_ += TraVirgolette(nome) + ':' + json;
    }

    std::string membri_;
};

// Unsigned is asked first because is_number_integer is true for unsigned values too. Read as
// signed, 18446744073709551615 would become -1 and pass. A number with a decimal point, such as
// 3.0, is not an integer here and is refused.
template <typename Intero>
bool EntraIn(const Json& json) {
    if (json.is_number_unsigned()) return std::in_range<Intero>(json.get<std::uint64_t>());
    return json.is_number_integer() && std::in_range<Intero>(json.get<std::int64_t>());
}

bool IsDecimale(const Json& json) {
    // The shortest text of the largest float lies a little above it, so the bound is where rounding
    // overflows.
    constexpr double kPrimoInfinito = 0x1.ffffffp127;
    return json.is_number() && std::abs(json.get<double>()) < kPrimoInfinito;
}

/// Follows the record, never the text, and copies no JSON value: deep nesting cannot exhaust the stack.
class Lettore final : public Archivio {
public:
    static bool LeggiOggetto(const Json& json, const Campi& campi) {
        if (!json.is_object()) return false;
        Lettore lettore(json);
        campi(lettore);
        return lettore.valido_;
    }

    void Campo(std::string_view nome, bool& valore) override { Prendi(nome, valore, &Json::is_boolean); }
    void Campo(std::string_view nome, int& valore) override { Prendi(nome, valore, &EntraIn<int>); }
    void Campo(std::string_view nome, std::int64_t& valore) override {
        Prendi(nome, valore, &EntraIn<std::int64_t>);
    }
    void Campo(std::string_view nome, float& valore) override { Prendi(nome, valore, &IsDecimale); }
    void Campo(std::string_view nome, std::string& valore) override {
        Prendi(nome, valore, &Json::is_string);
    }
    // Asks only that the member is there. Its type is checked when the field itself is read.
    void Richiedi(std::string_view nome) override { valido_ = valido_ && oggetto_.contains(nome); }

private:
    explicit Lettore(const Json& oggetto) : oggetto_(oggetto) {}

    void Oggetto(std::string_view nome, const Campi& campi) override {
        const auto membro = oggetto_.find(nome);
        // A missing inner record is no failure, but a bad one spoils the outer record too.
        if (membro != oggetto_.end() && !LeggiOggetto(*membro, campi)) valido_ = false;
    }

    template <typename T, typename Controllo>
    void Prendi(std::string_view nome, T& valore, Controllo isAdatto) {
        const auto membro = oggetto_.find(nome);
        // An absent member leaves the field at the value it had, so a record can gain fields and
        // still read older texts. A member that is present but null fails the type check instead.
        if (membro == oggetto_.end()) return;
        // After the first bad value nothing more is stored by this reader, but earlier fields keep
        // what they were given. With fields a, b and c and a bad b, a is new while b and c are
        // old, so after a false result the record may be half read.
        valido_ = valido_ && std::invoke(isAdatto, *membro);
        if (valido_) membro->get_to(valore);
    }

    // A reference, not a copy: the parsed document must outlive the reader.
    const Json& oggetto_;
    bool valido_ = true;
};

}  // namespace

std::string Archivio::Scrivi(const Campi& campi) {
    Scrittore scrittore;
    // The fields are passed by reference for the sake of reading. Scrittore only reads them, so
    // writing leaves the record unchanged.
    campi(scrittore);
    return scrittore.Testo();
}

bool Archivio::Leggi(std::string_view json, const Campi& campi) {
    // The parsed value is a temporary that lives until the end of this statement, long enough for
    // the readers that refer to it.
    return Lettore::LeggiOggetto(Analizza(json), campi);
}

}  // namespace brenvale
