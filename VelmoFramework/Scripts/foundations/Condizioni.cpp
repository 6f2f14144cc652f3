/*
 * Evaluates conditions written as text against a target object. The text is normalised and cut at
 * its connectives, and each part is either a comparison or a single name whose value is turned
 * into a flag. Names get their values through SendMessage. In a comparison the left side is
 * resolved first, because its type decides how the right side is read. The partial results are
 * folded from left to right into one flag.
 */
#include "VelmoFramework/Scripts/foundations/Condizioni.h"

#include <string>

#include "VelmoFramework/Scripts/foundations/Testo.h"
#include "engine/scene/Log.h"

namespace brenvale::VelmoFramework {
namespace {

constexpr std::string_view kConnettivi = "&|";
/// In the order in which they are looked for.
constexpr std::string_view kOperatori[] = {"==", "!=", "<=", "<", ">=", ">"};

bool AvvisaSeVuota(std::string_view condizione) {
    if (condizione.empty()) Log::warning("Controllo Condizione: nessuna condizione ricevuta!");
    return condizione.empty();
}

// One pass from left to right that does not search its own output: replacing `||` by `|` in `|||`
// gives `||`. `vecchio` must not be empty, since an empty text is found at position 0 again and
// again and the loop would not end.
std::string Sostituisci(std::string_view testo, std::string_view vecchio, std::string_view nuovo) {
    std::string risultato;
    for (auto posto = testo.find(vecchio); posto != std::string_view::npos; posto = testo.find(vecchio)) {
        risultato.append(testo.substr(0, posto)).append(nuovo);
        testo.remove_prefix(posto + vecchio.size());
    }
    return risultato.append(testo);
}

// Spaces go first so that the later patterns meet unbroken text: ` a() && !b || ` ends as `a&!b`.
std::string Normalizza(std::string_view condizione) {
    std::string testo = Sostituisci(condizione, " ", "");
    testo = Sostituisci(testo, "||", "|");
    testo = Sostituisci(testo, "&&", "&");
    testo = Sostituisci(testo, "()", "");
    // When nothing but connectives is left, the search gives npos, npos + 1 wraps to 0 and the
    // whole text is erased.
    testo.erase(testo.find_last_not_of(kConnettivi) + 1);
    return testo.erase(0, testo.find_first_not_of(kConnettivi));
}

// A failed parse becomes the empty value, which ControllaConfronto then reports and rejects.
template <typename Numero>
DynamicValue ComeValore(std::optional<Numero> numero) {
    return numero ? DynamicValue(*numero) : DynamicValue();
}

/// Takes `testo` out of its quotes, or drops its number suffix, so that a warning shows what was read.
DynamicValue LeggiDestra(std::string& testo, const DynamicValue& sinistra, const Destinatario& oggetto) {
    // The order of these checks matters. Quoted text is literal whatever the left side is, and
    // beside an enumeration a bare word is a member name, so `Hard` in `difficolta==Hard` must not
    // be sent as a message.
    if (testo.starts_with('"')) return testo = Sostituisci(testo, "\"", "");
    if (std::holds_alternative<EnumMember>(sinistra)) return testo;
    if (testo.empty() || testo.front() < '0' || testo.front() > '9') return SendMessage(testo, oggetto);

    if (testo.find('f') != std::string::npos) testo.pop_back();
    // The left type picks the parser: `3` is read as an integer beside an integer and as a decimal
    // beside a decimal. Beside another type the result is the empty value, which fails the
    // comparison.
    if (std::holds_alternative<int>(sinistra)) return ComeValore(LeggiIntero(testo));
    return std::holds_alternative<float>(sinistra) ? ComeValore(LeggiDecimale(testo)) : DynamicValue();
}

// The three comparisons below take two values of one type.

bool SonoUguali(const DynamicValue& sinistra, const DynamicValue& destra) {
    const auto uguale = [&]<typename T>(const T& valore) {
        if constexpr (std::equality_comparable<T>) return valore == std::get<T>(destra);
        // A date is the only record that SendMessage lets through.
        return conversione::InData(sinistra) == conversione::InData(destra);
    };
    return std::visit(uguale, sinistra);
}

// For `<=` and `>=` equality answers first, then the first character gives the direction: 3<=3 is
// true at once, while 4<=3 goes on to 4<3 and is false.
template <typename Numero>
bool SonoInOrdine(Numero sinistra, std::string_view operatore, Numero destra) {
    if (operatore.ends_with('=') && sinistra == destra) return true;
    return operatore.starts_with('<') ? sinistra < destra : sinistra > destra;
}

bool Confronta(const DynamicValue& sinistra, std::string_view operatore, const DynamicValue& destra) {
    if (operatore == "==") return SonoUguali(sinistra, destra);
    if (operatore == "!=") return !SonoUguali(sinistra, destra);
    if (const auto* intero = std::get_if<int>(&sinistra))
        return SonoInOrdine(*intero, operatore, std::get<int>(destra));
    if (const auto* decimale = std::get_if<float>(&sinistra))
        return SonoInOrdine(*decimale, operatore, std::get<float>(destra));
    Log::warning("Controlla condizione: valori non supportati!");
    return false;
}

bool ControllaConfronto(std::string_view condizione, std::string_view operatore,
                        const Destinatario& oggetto) {
    const std::string nomeSinistro(condizione.substr(0, condizione.find(operatore)));
    const std::string_view resto = condizione.substr(nomeSinistro.size() + operatore.size());
    // A repeated operator ends the right side, so `a==b==c` compares a with b.
    std::string testoDestro(resto.substr(0, resto.find(operatore)));

    DynamicValue sinistra = SendMessage(nomeSinistro, oggetto);
    const DynamicValue destra = LeggiDestra(testoDestro, sinistra, oggetto);
    // LeggiDestra gives text for an enumeration, so the member is replaced by its name to match.
    // This has to follow that call, which still needs to see the EnumMember.
    if (const auto* membro = std::get_if<EnumMember>(&sinistra)) sinistra = std::string(membro->name);

    // Equal indexes are what the std::get calls in the comparisons rely on, as they throw on
    // another alternative. Two empty values share an index too, hence the second test.
    if (sinistra.index() != destra.index() || std::holds_alternative<std::monostate>(sinistra)) {
        Log::warning("Controlla condizione: " + nomeSinistro + " e " + testoDestro + " sono tipo diverso!");
        return false;
    }
    return Confronta(sinistra, operatore, destra);
}

}  // namespace

bool ControllaCondizione(std::string_view condizione, const Destinatario& oggetto) {
    if (AvvisaSeVuota(condizione)) return false;
    const std::string testo = Normalizza(condizione);
    // False joined by OR is a neutral start: the first part's result passes through unchanged.
    bool esito = false;
    OperatoreLogico connettivo = OperatoreLogico::OR;
    std::size_t inizio = 0;
    for (const std::string_view parte : Dividi(testo, kConnettivi)) {
        esito = ComparazioneLogica(esito, ControllaCondizioneSingola(parte, oggetto), connettivo);
        // Relies on parts coming in order with one separator character between them. In `a|b&c`,
        // index 1 gives OR for b and index 3 gives AND for c. After the last part the index equals
        // the length, where a std::string holds a null character, and the connective set there is
        // not used.
        connettivo = testo[inizio + parte.size()] == '|' ? OperatoreLogico::OR : OperatoreLogico::AND;
        inizio += parte.size() + 1;
    }
    return esito;
}

bool ControllaCondizioneSingola(std::string_view condizione, const Destinatario& oggetto) {
    if (AvvisaSeVuota(condizione)) return false;
    // List order decides, not position in the text. `<=` is tried before `<`, otherwise `a<=3`
    // would be cut at `<` and leave `=3` on the right.
    for (const std::string_view operatore : kOperatori) {
        if (condizione.find(operatore) != std::string_view::npos)
            return ControllaConfronto(condizione, operatore, oggetto);
    }
    const std::string nome = Sostituisci(condizione, "!", "");
    // The two texts differ exactly when a `!` was removed. `!=` has been handled by the loop, so a
    // mark found here is a negation.
    return InvertiBooleana(ConvertiInBooleana(SendMessage(nome, oggetto)), nome != condizione);
}

}  // namespace brenvale::VelmoFramework
