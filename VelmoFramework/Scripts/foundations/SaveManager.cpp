/*
 * Maps each key to one file in the save folder, and writes, reads, lists and removes those files.
 * Operations that take a key go through PercorsoFile, which turns it into a path and asks
 * PrendiPercorsoSalvataggio for the folder, so the first of them also sets the folder up. The
 * folder and its ready flag live in a world system that the calls share. Base64 values are decoded
 * here on reading, while Scrivi receives text that is already converted.
 */
#include "VelmoFramework/Scripts/foundations/SaveManager.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"
#include "engine/services/Files.h"
#include "engine/services/SavedFile.h"

namespace brenvale {
namespace {

using namespace std::string_view_literals;

struct StatoSalvataggi : System {
    // Holds no trailing slash; PercorsoFile adds one before the file name.
    std::string percorso;
    bool inizializzato = false;
};

StatoSalvataggi& Stato() {
    return world().system<StatoSalvataggi>();
}

std::string CartellaAutomatica() {
    // A missing internal folder and an empty one both become the empty text here, so either one
    // falls back to the persistent data folder.
    const std::string interna = Application::internalFilesFolder().value_or("");
    Log::info(interna.empty() ? "Using fallback path" : "Got internal path: " + interna);
    return interna.empty() ? Application::persistentDataFolder() : interna;
}

std::string CartellaBase(TipoPercorsoSalvataggio tipo, std::string_view percorsoManuale) {
    if (tipo == TipoPercorsoSalvataggio::Portable) return Application::programFolder();
    // An empty manual path would put the saves in the root of the file system.
    if (tipo == TipoPercorsoSalvataggio::Manuale && !percorsoManuale.empty())
        return std::string(percorsoManuale);
    // Reached for Automatico, and also for Manuale when its path is empty.
    return CartellaAutomatica();
}

std::string Messaggio(std::string_view testo, std::string_view chiave) {
    return "SaveManager: " + std::string(testo) + " <" + std::string(chiave) + ">";
}

/// Nothing, and a warning, for a key that would lead out of the save folder.
std::optional<std::string> PercorsoFile(std::string_view chiave, bool nomeCriptato) {
    const std::string cartella = SaveManager::PrendiPercorsoSalvataggio();
    // Safe mode leaves no slash in the encoded name, so only a plain key can be refused below:
    // "a/b" encodes to "YS9i" and passes.
    const std::string nome = nomeCriptato ? VelmoFramework::ToBase64(chiave, true) : std::string(chiave);
    // The sv suffix keeps the NUL in the set; read as a C string, the set would end before it.
    if (nome.find_first_of("/\\\0"sv) != std::string::npos) {
        Log::warning(Messaggio("Chiave non valida", chiave));
        return std::nullopt;
    }
    return cartella + "/" + nome + std::string(SaveManager::estensione);
}

}  // namespace

void SaveManager::Inizializza(TipoPercorsoSalvataggio percorsoSalvataggio, std::string_view percorsoManuale) {
    const std::string percorso =
        CartellaBase(percorsoSalvataggio, percorsoManuale) + "/" + std::string(cartellaSalvataggio);
    // A failure only warns: the path is still stored and the flag still set, so the first-use
    // check does not try again.
    if (!Files::createFolder(percorso)) Log::warning(Messaggio("Impossibile creare la cartella", percorso));
    Files::removeStaleTemporaries(percorso);
    Stato().percorso = percorso;
    Stato().inizializzato = true;
    Log::info("SaveManager: Inizializzato");
}

std::string SaveManager::PrendiPercorsoSalvataggio() {
    // Without arguments this picks the automatic folder, so a Portable or Manuale choice has to
    // come before the first operation on a key.
    if (!Stato().inizializzato) Inizializza();
    return Stato().percorso;
}

bool SaveManager::Esiste(std::string_view chiave, bool criptato) {
    const auto file = PercorsoFile(chiave, criptato);
    return file && Files::exists(*file);
}

bool SaveManager::Cancella(std::string_view chiave, bool nomeFileCriptato) {
    const auto file = PercorsoFile(chiave, nomeFileCriptato);
    if (!file || !Files::remove(*file)) return false;
    Log::info(Messaggio("Cancellato", chiave));
    return true;
}

void SaveManager::CancellaTutto() {
    bool tuttiCancellati = true;
    // Takes whatever the list gives, whatever its extension, and goes on after a failure. An empty
    // folder also counts as success.
    for (const std::string& file : Files::list(PrendiPercorsoSalvataggio())) {
        if (Files::remove(file)) continue;
        Log::warning(Messaggio("Impossibile cancellare", file));
        tuttiCancellati = false;
    }
    if (tuttiCancellati) Log::info("SaveManager: Salvataggi cancellati");
}

void SaveManager::AvvisaDateTime() {
    Log::warning("SaveManager: Attento! Non salvare direttamente DateTime ma convertilo in long!");
}

std::optional<std::string> SaveManager::Scrivi(std::string_view chiave, std::string contenuto,
                                               bool nomeFileCriptato) {
    const auto file = PercorsoFile(chiave, nomeFileCriptato);
    // An empty key holds no refused character, so PercorsoFile accepts it and would name the file
    // ".dat"; it has to be stopped here.
    if (chiave.empty()) Log::warning("SaveManager: La chiave non può essere vuota!");
    if (chiave.empty() || !file) return std::nullopt;
    if (!SavedFile::write(*file, contenuto)) return std::nullopt;
    Log::info(Messaggio("Salvato", chiave));
    return contenuto;
}

std::optional<std::string> SaveManager::Leggi(std::string_view chiave, bool valoreCriptato,
                                              bool nomeFileCriptato) {
    const auto file = PercorsoFile(chiave, nomeFileCriptato);
    if (!file || !Files::exists(*file)) return std::nullopt;
    std::optional<std::string> testo = Files::read(*file);
    // Uses the plain alphabet, not the safe one of the file names, so a value with - or _ in it
    // fails to decode.
    if (testo && valoreCriptato) testo = VelmoFramework::FromBase64(*testo);
    if (testo) Log::info(Messaggio("Caricato", chiave));
    // A failed read or decode becomes the empty text, not nothing, so that Carica goes on to parse
    // it and can set the file aside.
    return testo.value_or("");
}

void SaveManager::MettiDaParte(std::string_view chiave, bool nomeFileCriptato) {
    if (const auto file = PercorsoFile(chiave, nomeFileCriptato)) SavedFile::setAside(*file);
}

}  // namespace brenvale
