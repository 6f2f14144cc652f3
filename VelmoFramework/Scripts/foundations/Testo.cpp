/*
 * Splits, searches, converts and prints UTF-8 text without using the locale. CarattereA steps
 * through text one character at a time for splitting and lower-casing; Replace builds on Dividi,
 * and FromBase64 uses Replace to drop white space. Integers and decimals share one template
 * parser, and both Base64 directions regroup their bits through CodaDiBit. Nothing is kept between
 * calls, and only StampaCurvaAnimazione acts beyond its result, by writing to the log.
 */
#include "VelmoFramework/Scripts/foundations/Testo.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/scene/Log.h"

namespace brenvale::VelmoFramework {
namespace {

constexpr std::string_view kSpazi = " \t\n\v\f\r";
constexpr std::string_view kAlfabetoBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The bytes of the UTF-8 character that starts at `inizio`.
std::string_view CarattereA(std::string_view testo, std::size_t inizio) {
    // Continuation bytes have the form 10xxxxxx, so the character runs up to the first byte that
    // does not. It is at least one byte long, which keeps the callers' loops moving.
    std::size_t fine = inizio + 1;
    while (fine < testo.size() && (static_cast<unsigned char>(testo[fine]) & 0xC0) == 0x80) ++fine;
    // An ASCII byte is complete by itself; stray continuation bytes after it are left to form a
    // piece of their own.
    const bool ascii = static_cast<unsigned char>(testo[inizio]) < 0x80;
    return testo.substr(inizio, ascii ? 1 : fine - inizio);
}

/// A run of capitals whose small letters lie a fixed distance further on.
struct Maiuscole {
    unsigned prima, ultima, distanza;
};

unsigned InMinuscolo(unsigned lettera) {
    // The Latin run is split around U+00D7, the multiplication sign, which has no small form. The
    // first Cyrillic run lies 80 away from its small letters, so 0x401 gives 0x451.
    constexpr Maiuscole kMaiuscole[] = {{U'A', U'Z', 32},   {U'À', U'Ö', 32},   {U'Ø', U'Þ', 32},
                                        {0x391, 0x3AB, 32}, {0x400, 0x40F, 80}, {0x410, 0x42F, 32}};
    for (const Maiuscole& serie : kMaiuscole) {
        if (lettera >= serie.prima && lettera <= serie.ultima) return lettera + serie.distanza;
    }
    return lettera;
}

std::string InMinuscolo(std::string_view testo) {
    std::string minuscolo(testo);
    for (std::size_t i = 0; i < testo.size(); i += CarattereA(testo, i).size()) {
        const unsigned primo = static_cast<unsigned char>(testo[i]);
        if (primo < 0x80) minuscolo[i] = static_cast<char>(InMinuscolo(primo));
        // Beyond ASCII, the capitals in the table and their small letters all take two bytes, so
        // the text can be changed in place without changing its length.
        if (CarattereA(testo, i).size() != 2) continue;
        // À is C3 80: 3 << 6 | 0 is 0xC0, its small letter is 0xE0, and that is written back as C3
        // A0.
        const unsigned lettera =
            InMinuscolo((primo & 0x1Fu) << 6 | (static_cast<unsigned char>(testo[i + 1]) & 0x3Fu));
        minuscolo[i] = static_cast<char>(0xC0 | lettera >> 6);
        minuscolo[i + 1] = static_cast<char>(0x80 | (lettera & 0x3F));
    }
    return minuscolo;
}

template <typename Numero>
std::optional<Numero> LeggiNumero(std::string_view testo) {
    // In a text of white space alone this search finds nothing and min cuts the whole length. The
    // next search finds nothing either, and npos + 1 wraps to 0, so from_chars gets an empty text
    // and rejects it.
    testo.remove_prefix(std::min(testo.find_first_not_of(kSpazi), testo.size()));
    testo = testo.substr(0, testo.find_last_not_of(kSpazi) + 1);
    // from_chars takes a minus but no plus. "+5" loses its sign and reads as 5, while "+-5" keeps
    // it and is refused.
    if (testo.starts_with('+') && !testo.starts_with("+-")) testo.remove_prefix(1);
    Numero numero{};
    const char* inizio = testo.data();
    const char* fine = inizio + testo.size();
    const auto [letto, errore] = std::from_chars(inizio, fine, numero);
    // Stopping before the end refuses "12abc"; the finite check refuses "inf" and "nan", which
    // from_chars accepts for a float.
    if (errore != std::errc{} || letto != fine || !std::isfinite(numero)) return std::nullopt;
    return numero;
}

/// Regroups a stream of bits, as from bytes to Base64 digits and back.
class CodaDiBit {
public:
    // The value must fit in `quanti` bits, or it would overwrite bits already queued. Bits that
    // were taken stay above the unread ones and are shifted out in time; at most 12 are unread in
    // the uses here.
    void Metti(unsigned valore, int quanti) {
        bit_ = bit_ << quanti | valore;
        conto_ += quanti;
    }
    // Takes the oldest bits first, and needs at least `quanti` of them queued. The mask hides
    // those taken earlier.
    unsigned Prendi(int quanti) {
        conto_ -= quanti;
        return bit_ >> conto_ & ((1u << quanti) - 1);
    }
    int Conto() const { return conto_; }

private:
    std::uint32_t bit_ = 0;
    int conto_ = 0;
};

// Both lists must have the same length, since they are paired by index. The swaps run one after
// another, so a new symbol must not also be a later old one.
void CambiaSimboli(std::string& testo, std::string_view vecchi, std::string_view nuovi) {
    for (std::size_t i = 0; i < vecchi.size(); ++i) std::ranges::replace(testo, vecchi[i], nuovi[i]);
}

std::string NomeModoPesi(const CurveKey& keyframe) {
    const bool entrata = keyframe.inWeight != CurveKey::kPlainWeight;
    const bool uscita = keyframe.outWeight != CurveKey::kPlainWeight;
    if (entrata) return uscita ? "Both" : "In";
    return uscita ? "Out" : "None";
}

/// A side without a weight of its own shows 0.
std::string ScriviPeso(float peso) {
    return ScriviDecimale(peso == CurveKey::kPlainWeight ? 0.f : peso);
}

}  // namespace

std::vector<std::string_view> Dividi(std::string_view testo, std::string_view separatori) {
    std::vector<std::string_view> pezzi;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < testo.size();) {
        const std::string_view carattere = CarattereA(testo, i);
        // Looks for the whole character, so a separator of several bytes cannot match on just one
        // byte it shares with another letter.
        if (separatori.find(carattere) != std::string_view::npos) {
            pezzi.push_back(testo.substr(inizio, i - inizio));
            inizio = i + carattere.size();
        }
        i += carattere.size();
    }
    // The rest is added even when empty: "a." cut at the dot gives "a" and "", and an empty text
    // gives one empty piece.
    pezzi.push_back(testo.substr(inizio));
    return pezzi;
}

std::string Replace(std::string_view s, std::string_view separators, std::string_view newVal) {
    std::string unito;
    for (const std::string_view pezzo : Dividi(s, separators)) {
        // Joins only between pieces that have text, so ",a,,b," cut at commas and joined with "-"
        // gives "a-b", with nothing at the ends.
        if (!pezzo.empty() && !unito.empty()) unito += newVal;
        unito += pezzo;
    }
    return unito;
}

bool Contains(std::optional<std::string_view> source, std::string_view parolaDaTrovare,
              TipoComparazione tipoComparazione) {
    // A missing source contains nothing, not even the empty word, which is found in any text that
    // is present.
    if (!source) return false;
    if (tipoComparazione == TipoComparazione::CurrentCulture ||
        tipoComparazione == TipoComparazione::Ordinal) {
        return source->find(parolaDaTrovare) != std::string_view::npos;
    }
    return InMinuscolo(*source).find(InMinuscolo(parolaDaTrovare)) != std::string::npos;
}

std::optional<int> LeggiIntero(std::string_view testo) {
    return LeggiNumero<int>(testo);
}

std::optional<float> LeggiDecimale(std::string_view testo) {
    return LeggiNumero<float>(testo);
}

std::string ScriviDecimale(float numero) {
    std::array<char, 32> cifre{};
    // to_chars writes no closing NUL, so the returned pointer marks the end. The shortest form of
    // a float fits well within 32 characters.
    return {cifre.data(), std::to_chars(cifre.data(), cifre.data() + cifre.size(), numero).ptr};
}

std::string ToBase64(std::string_view stringa, bool safeMode) {
    std::string codice;
    CodaDiBit coda;
    for (const char byte : stringa) {
        coda.Metti(static_cast<unsigned char>(byte), 8);
        while (coda.Conto() >= 6) codice += kAlfabetoBase64[coda.Prendi(6)];
    }
    // Fills the last digit with zero bits on the right. "M" is 01001101: 010011 gives T, the
    // remaining 01 becomes 010000 and gives Q, and padding makes "TQ==".
    if (coda.Conto() > 0) {
        coda.Metti(0, 6 - coda.Conto());
        codice += kAlfabetoBase64[coda.Prendi(6)];
    }
    while (codice.size() % 4 != 0) codice += '=';
    if (safeMode) CambiaSimboli(codice, "+/", "-_");
    return codice;
}

std::optional<std::string> FromBase64(std::string_view stringa, bool safeMode) {
    // White space goes before the length check, because line breaks in wrapped Base64 would upset
    // the multiple of 4.
    std::string codice = Replace(stringa, kSpazi, "");
    if (safeMode) CambiaSimboli(codice, "-_", "+/");
    if (codice.size() % 4 != 0) return std::nullopt;
    // Strips two padding signs at most; a third stays and is refused below, as it is not in the
    // alphabet.
    for (int i = 0; i < 2 && codice.ends_with('='); ++i) codice.pop_back();

    std::string testo;
    CodaDiBit coda;
    for (const char simbolo : codice) {
        const std::size_t cifra = kAlfabetoBase64.find(simbolo);
        if (cifra == std::string_view::npos) return std::nullopt;
        coda.Metti(static_cast<unsigned>(cifra), 6);
        // One byte at most is ready after each digit, so a single test is enough. Fewer than 8
        // bits left at the end are dropped, like the four zero bits of "TQ==".
        if (coda.Conto() >= 8) testo += static_cast<char>(coda.Prendi(8));
    }
    return testo;
}

std::string StampaKeyframe(const CurveKey& keyframe) {
    return "Time: " + ScriviDecimale(keyframe.time) + " ♦ Value: " + ScriviDecimale(keyframe.value) +
           " ♦ InTangent: " + ScriviDecimale(keyframe.inTangent) +
           " ♦ OutTangent: " + ScriviDecimale(keyframe.outTangent) +
           " ♦ InWeight: " + ScriviPeso(keyframe.inWeight) +
           " ♦ OutWeight: " + ScriviPeso(keyframe.outWeight) + " ♦ Weighted Mode: " + NomeModoPesi(keyframe);
}

std::string StampaCurvaAnimazione(const Curve& curva) {
    for (std::size_t i = 0; i < curva.keys().size(); ++i) {
        Log::info("Keyframe " + std::to_string(i) + " : ");
        Log::info(StampaKeyframe(curva.keys()[i]));
    }
    return {};
}

}  // namespace brenvale::VelmoFramework
