#include <limits>

#include "VelmoFramework/Scripts/foundations/SaveManager.h"
#include "engine/services/Application.h"
#include "engine/services/Files.h"
#include "tests/support/WorldTest.h"

namespace brenvale::VelmoFramework {
namespace {

enum class Livello { Basso, Alto };

struct Opzioni {
    float volume = 1.f;
    int fps = 60;
    Livello livello = Livello::Basso;
    std::string nome;

    void Serializza(Archivio& archivio) {
        archivio.Campo("volume", volume);
        archivio.Campo("fps", fps);
        archivio.Campo("livello", livello);
        archivio.Campo("nome", nome);
    }
    bool operator==(const Opzioni&) const = default;
};

class SaveManagerTest : public WorldTest {
protected:
    static std::string File(const std::string& nome) {
        return SaveManager::PrendiPercorsoSalvataggio() + "/" + nome + ".dat";
    }

    static std::optional<Opzioni> CaricaDa(const std::string& contenuto, bool criptato = false) {
        EXPECT_TRUE(Files::write(File("Prova"), contenuto));
        return SaveManager::Carica<Opzioni>("Prova", criptato);
    }
};

TEST_F(SaveManagerTest, WritesACompactPacketAndReadsItBack) {
    const Opzioni opzioni{0.1f, 30, Livello::Alto, "\"è\""};
    const std::string json =
        R"({"chiave":"Audio","valore":{"volume":0.1,"fps":30,"livello":1,"nome":"\"è\""}})";
    EXPECT_EQ(SaveManager::Salva("Audio", opzioni, false), json);
    EXPECT_EQ(Files::read(Application::persistentDataFolder() + "/saveData/Audio.dat"), json);
    EXPECT_EQ(SaveManager::Carica<Opzioni>("Audio", false), opzioni);
    for (const char* riga : {"Using fallback path", "Inizializzato", "Salvato <Audio>", "Caricato <Audio>"})
        EXPECT_EQ(takeInfos(riga), 1) << riga;
}

TEST_F(SaveManagerTest, ExtremeNumbersComeBackUnchanged) {
    using Limiti = std::numeric_limits<float>;
    for (const float numero : {Limiti::max(), Limiti::lowest(), Limiti::denorm_min()}) {
        SaveManager::Salva("Primato", numero);
        EXPECT_EQ(SaveManager::Carica<float>("Primato"), numero);
    }
}

TEST_F(SaveManagerTest, ByDefaultOnlyTheValueIsEncoded) {
    SaveManager::Salva("Visto", true);
    EXPECT_EQ(Files::read(File("Visto")), ToBase64(R"({"chiave":"Visto","valore":true})"));
    EXPECT_TRUE(SaveManager::Carica<bool>("Visto"));
    EXPECT_FALSE(SaveManager::Esiste("Visto") || SaveManager::Cancella("Visto"));
    EXPECT_TRUE(SaveManager::Cancella("Visto", false));
    EXPECT_FALSE(SaveManager::Carica<bool>("Visto"));
    EXPECT_EQ(takeInfos("Cancellato <Visto>"), 1);

    // Read as plain JSON, the Base64 is no packet.
    SaveManager::Salva("Visto", true);
    EXPECT_FALSE(SaveManager::Carica<bool>("Visto", false));
    EXPECT_EQ(takeWarnings("damaged"), 1);
}

TEST_F(SaveManagerTest, AnEncodedNameTakesAnyKey) {
    SaveManager::Salva(R"(???/)", true, true, true);
    EXPECT_TRUE(Files::exists(File("Pz8_Lw==")));
    EXPECT_TRUE(SaveManager::Carica<bool>(R"(???/)", true, true));
}

TEST_F(SaveManagerTest, APlainKeyCannotLeaveTheFolder) {
    ASSERT_TRUE(Files::write(File("../fuori"), ConvertiInStringa("fuori", true)));
    for (const std::string& chiave : {std::string("../fuori"), std::string("a\\b"), std::string("a\0b", 3)}) {
        EXPECT_FALSE(SaveManager::Salva(chiave, false));
        EXPECT_FALSE(SaveManager::Carica<bool>(chiave));
        EXPECT_FALSE(SaveManager::Esiste(chiave, false));
        EXPECT_FALSE(SaveManager::Cancella(chiave, false));
        EXPECT_EQ(takeWarnings("Chiave non valida"), 4);
    }
    EXPECT_FALSE(SaveManager::Salva("", true));
    EXPECT_EQ(takeWarnings("SaveManager: La chiave non può essere vuota!"), 1);
    EXPECT_TRUE(Files::list(SaveManager::PrendiPercorsoSalvataggio()).empty());
}

TEST_F(SaveManagerTest, AFailedWriteIsNotReportedAsSaved) {
    Files::createFolder(File("Occupato"));
    EXPECT_FALSE(SaveManager::Salva("Occupato", true));
    EXPECT_EQ(takeInfos("Salvato"), 0);
    EXPECT_EQ(takeWarnings("Failed to save " + File("Occupato")), 1);
}

TEST_F(SaveManagerTest, ADamagedFileLoadsAsTheDefault) {
    const std::string profondo = std::string(200'000, '[') + std::string(200'000, ']');
    const std::string guasti[] = {"",
                                  R"({"chiave":"Prova","valore":{"vol)",
                                  "[]",
                                  "{}",
                                  R"({"valore":true})",
                                  R"({"valore":null})",
                                  R"({"valore":{"fps":"30"}})",
                                  R"({"valore":{"fps":3000000000}})",
                                  R"({"valore":{"volume":1e300}})",
                                  R"({"valore":{"volume":1e999}})",
                                  "\xFF\xFE",
                                  R"({"valore":)" + profondo + R"(,"chiave":""})"};
    for (const std::string& guasto : guasti) {
        EXPECT_FALSE(CaricaDa(guasto)) << guasto.substr(0, 40);
        EXPECT_EQ(takeWarnings(File("Prova") + " is damaged"), 1);
        EXPECT_FALSE(Files::exists(File("Prova")));
        EXPECT_TRUE(Files::read(File("Prova") + ".damaged") == guasto);
    }
    EXPECT_FALSE(CaricaDa(R"({"valore":{}})", true));
    EXPECT_EQ(takeWarnings("damaged"), 1);
}

/// Records lie within records, but none so deep: a text that nests further is refused, unread.
TEST_F(SaveManagerTest, NestingPastSixteenLevelsIsDamage) {
    const auto annidato = [](int livelli) {
        // The packet and its value are the first two levels.
        const int interni = livelli - 2;
        return R"({"valore":{"nuovo":)" + std::string(interni, '[') + std::string(interni, ']') + "}}";
    };
    EXPECT_TRUE(CaricaDa(annidato(16)));
    EXPECT_FALSE(CaricaDa(annidato(17)));
    EXPECT_EQ(takeWarnings("damaged"), 1);
}

TEST_F(SaveManagerTest, MissingFieldsKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    EXPECT_EQ(CaricaDa(R"({"chiave":"Altra","valore":{"volume":0,"nuovo":[1]}})"), Opzioni{0.f});
}

TEST_F(SaveManagerTest, CancellaTuttoLeavesFolders) {
    SaveManager::Salva("Uno", 1);
    Files::createFolder(File("Cartella"));
    SaveManager::CancellaTutto();
    EXPECT_FALSE(Files::exists(File("Uno")));
    EXPECT_TRUE(Files::folderExists(File("Cartella")));
}

TEST_F(SaveManagerTest, ChoosesItsFolder) {
    const std::string base = Application::persistentDataFolder();
    Application::device().internalFilesFolder = base + "/interna";
    Application::device().programFolder = base + "/app";
    const auto cartella = [](TipoPercorsoSalvataggio tipo, const std::string& manuale) {
        SaveManager::Inizializza(tipo, manuale);
        EXPECT_TRUE(Files::folderExists(SaveManager::PrendiPercorsoSalvataggio()));
        return SaveManager::PrendiPercorsoSalvataggio();
    };
    EXPECT_EQ(cartella(TipoPercorsoSalvataggio::Automatico, ""), base + "/interna/saveData");
    EXPECT_EQ(cartella(TipoPercorsoSalvataggio::Portable, ""), base + "/app/saveData");
    EXPECT_EQ(cartella(TipoPercorsoSalvataggio::Manuale, base + "/mia"), base + "/mia/saveData");
    EXPECT_EQ(cartella(TipoPercorsoSalvataggio::Manuale, ""), base + "/interna/saveData");
}

TEST_F(SaveManagerTest, ADateIsSavedAsANumber) {
    const DateTime data = DateTime::Crea(1970, 1, 1).value();
    EXPECT_EQ(SaveManager::Salva("Data", JsonDateTime(data), false),
              R"({"chiave":"Data","valore":{"value":116444736000000000}})");
    EXPECT_EQ(DateTime(SaveManager::Carica<JsonDateTime>("Data", false).value()), data);
    EXPECT_TRUE(SaveManager::Salva("Data", data));
    EXPECT_EQ(takeWarnings("Non salvare direttamente DateTime"), 1);
}

}  // namespace
}  // namespace brenvale::VelmoFramework
