/*
 * Converts a value of dynamic type into one requested type, giving an empty optional when the
 * value does not fit. Each conversion tests the alternatives it accepts in turn: text goes to
 * parsers, while flags, integers and enumeration members share one numeric helper. The flag
 * conversion builds on the decimal one, and the date conversion also serves the conversions to
 * text and to a general value. The last function stands apart, as it gives an answer for every
 * value and does not parse text.
 */
#include "VelmoFramework/Scripts/foundations/Conversioni.h"

#include <limits>

#include "VelmoFramework/Scripts/foundations/Array.h"
#include "VelmoFramework/Scripts/foundations/Testo.h"
#include "engine/scene/Log.h"
#include "engine/scene/Node.h"

namespace brenvale::VelmoFramework {
namespace {

/// The number behind a flag, an integer or an enumeration member.
std::optional<int> NumeroDi(const DynamicValue& valore) {
    if (const auto* flag = std::get_if<bool>(&valore)) return *flag ? 1 : 0;
    if (const auto* intero = std::get_if<int>(&valore)) return *intero;
    if (const auto* membro = std::get_if<EnumMember>(&valore)) return membro->number;
    return std::nullopt;
}

bool IsParola(const std::string& testo, std::string_view parola) {
    // Equal length turns the case-blind search into a comparison of whole words: `TRUE` matches
    // `true`, but `true` with a trailing space does not.
    return testo.size() == parola.size() && Contains(testo, parola, TipoComparazione::OrdinalIgnoreCase);
}

}  // namespace

namespace conversione {

std::optional<bool> InBooleano(const DynamicValue& valore) {
    if (const auto* testo = std::get_if<std::string>(&valore)) {
        // Text has to be one of the two words and does not reach the numeric path below, so the
        // text `1` gives nothing although the integer 1 gives true.
        if (IsParola(*testo, "true")) return true;
        return IsParola(*testo, "false") ? std::optional(false) : std::nullopt;
    }
    const std::optional<float> numero = InDecimale(valore);
    return numero ? std::optional(*numero != 0.f) : std::nullopt;
}

std::optional<int> InIntero(const DynamicValue& valore) {
    if (const auto* testo = std::get_if<std::string>(&valore)) return LeggiIntero(*testo);
    // Passing through unsigned char keeps codes above 127 positive where char is signed.
    if (const auto* carattere = std::get_if<char>(&valore)) return static_cast<unsigned char>(*carattere);
    if (const auto* decimale = std::get_if<float>(&valore)) {
        constexpr auto kMinimo = static_cast<float>(std::numeric_limits<int>::min());
        // The range is checked before rounding. The lowest int, -2147483648, is exact as a float,
        // and its negation is the first value too large, so the upper bound is exclusive. NaN
        // fails both tests and gives nothing.
        return *decimale >= kMinimo && *decimale < -kMinimo ? std::optional(roundToInt(*decimale))
                                                            : std::nullopt;
    }
    return NumeroDi(valore);
}

std::optional<float> InDecimale(const DynamicValue& valore) {
    if (const auto* testo = std::get_if<std::string>(&valore)) return LeggiDecimale(*testo);
    if (const auto* decimale = std::get_if<float>(&valore)) return *decimale;
    // Large integers lose precision as floats: 16777217 becomes 16777216. A character is not
    // covered here, so it converts to an integer but not to a decimal or, through InBooleano, to a
    // flag.
    return NumeroDi(valore);
}

std::optional<char> InCarattere(const DynamicValue& valore) {
    if (const auto* carattere = std::get_if<char>(&valore)) return *carattere;
    const auto* testo = std::get_if<std::string>(&valore);
    if (testo != nullptr && testo->size() == 1) return testo->front();
    const auto* codice = std::get_if<int>(&valore);
    // Accepts the same 0 to 255 that InIntero yields for a character, so 200 becomes a character
    // and converts back to 200.
    if (codice != nullptr && *codice >= 0 && *codice <= std::numeric_limits<unsigned char>::max())
        return static_cast<char>(*codice);
    return std::nullopt;
}

std::optional<std::string> InTesto(const DynamicValue& valore) {
    if (const auto* testo = std::get_if<std::string>(&valore)) return *testo;
    if (const auto* flag = std::get_if<bool>(&valore)) return TestoDi(*flag);
    if (const auto* intero = std::get_if<int>(&valore)) return TestoDi(*intero);
    if (const auto* decimale = std::get_if<float>(&valore)) return TestoDi(*decimale);
    if (const auto* carattere = std::get_if<char>(&valore)) return std::string(1, *carattere);
    if (const auto* membro = std::get_if<EnumMember>(&valore)) return membro->name;
    // Text has already returned above, so the parsing branch of InData is not reached from here
    // and what remains is a value that holds a date.
    const std::optional<DateTime> data = InData(valore);
    return data ? std::optional(ToStringa(*data)) : std::nullopt;
}

std::optional<DateTime> InData(const DynamicValue& valore) {
    if (const auto* testo = std::get_if<std::string>(&valore)) return ToDateTime(*testo);
    return InTipoEsatto<DateTime>(valore);
}

std::optional<DynamicValue> InQualsiasi(const DynamicValue& valore) {
    // Everything but an object view passes unchanged, the empty value included. An object view
    // passes when it holds a date, and is then rebuilt from the date read out of it.
    if (!std::holds_alternative<ObjectView>(valore)) return valore;
    const std::optional<DateTime> data = InData(valore);
    return data ? std::optional<DynamicValue>(ObjectView::owning(*data)) : std::nullopt;
}

void AvvisaFallimento(const DynamicValue& valore, std::string_view nomeCampo) {
    const std::string motivo = std::holds_alternative<Ref<Node>>(valore)
                                   ? "Send Message: oggetto di scena non convertito! "
                                   : "Send Message: valore di ritorno errato! ";
    Log::warning(motivo + std::string(nomeCampo));
}

}  // namespace conversione

bool ConvertiInBooleana(const DynamicValue& var) {
    if (const auto* nodo = std::get_if<Ref<Node>>(&var)) return static_cast<bool>(*nodo);
    if (const auto* flag = std::get_if<bool>(&var)) return *flag;
    if (const auto* intero = std::get_if<int>(&var)) return *intero != 0;
    if (const auto* decimale = std::get_if<float>(&var)) return *decimale != 0.f;
    // Text counts by not being empty, so the text `false` is true here, whereas InBooleano reads
    // it as false.
    if (const auto* testo = std::get_if<std::string>(&var)) return !testo->empty();
    // Characters, enumeration members and objects are true by being there, even a member whose
    // number is 0.
    return !std::holds_alternative<std::monostate>(var);
}

}  // namespace brenvale::VelmoFramework
