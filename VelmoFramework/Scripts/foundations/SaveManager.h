#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "VelmoFramework/Scripts/foundations/PacchettoSalvataggio.h"

namespace brenvale {

enum class TipoPercorsoSalvataggio { Automatico, Portable, Manuale };

/// One value for each key, in a file of its own. The folder is chosen once for each run of the app.
/// A key that names its file directly may hold no path separator or NUL: it is refused with a warning.
class SaveManager {
public:
    static constexpr std::string_view cartellaSalvataggio = "saveData";
    static constexpr std::string_view estensione = ".dat";

    /// Every other operation calls this first if nothing has yet.
    static void Inizializza(TipoPercorsoSalvataggio percorsoSalvataggio = TipoPercorsoSalvataggio::Automatico,
                            std::string_view percorsoManuale = {});
    static std::string PrendiPercorsoSalvataggio();

    /// T is a flag, a number, a text or a `Serializzabile` record. Returns what was written; on failure it
    /// warns, as the preferences do, returns nothing and leaves the earlier file as it was.
    template <typename T>
    static std::optional<std::string> Salva(std::string_view chiave, const T& valore,
                                            bool valoreCriptato = true, bool nomeFileCriptato = false) {
        if constexpr (std::is_same_v<T, DateTime>) AvvisaDateTime();
        return Scrivi(chiave, VelmoFramework::ConvertiInStringa(chiave, valore, valoreCriptato),
                      nomeFileCriptato);
    }

    /// The flags must be those it was saved with. A missing or damaged file gives the default; a damaged one
    /// is set aside with a warning, as the preferences are.
    template <typename T>
    static VelmoFramework::Caricato<T> Carica(std::string_view chiave, bool valoreCriptato = true,
                                              bool nomeFileCriptato = false) {
        const std::optional<std::string> testo = Leggi(chiave, valoreCriptato, nomeFileCriptato);
        if (!testo) return {};
        std::optional<T> valore = VelmoFramework::LeggiPacchetto<T>(*testo);
        if (!valore) MettiDaParte(chiave, nomeFileCriptato);
        return VelmoFramework::ComeCaricato(std::move(valore));
    }

    // Unlike `Salva` and `Carica`, these two expect an encoded file name unless told otherwise.
    static bool Esiste(std::string_view chiave, bool criptato = true);
    static bool Cancella(std::string_view chiave, bool nomeFileCriptato = true);

    /// Folders inside the save folder are left.
    static void CancellaTutto();

private:
    static void AvvisaDateTime();
    static std::optional<std::string> Scrivi(std::string_view chiave, std::string contenuto,
                                             bool nomeFileCriptato);
    /// The packet's JSON; the empty text for a file that cannot be read or decoded; nothing with no file.
    static std::optional<std::string> Leggi(std::string_view chiave, bool valoreCriptato,
                                            bool nomeFileCriptato);
    static void MettiDaParte(std::string_view chiave, bool nomeFileCriptato);
};

}  // namespace brenvale
