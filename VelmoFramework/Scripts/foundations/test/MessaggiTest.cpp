/*
 * Drives objects through text: SendMessage follows a dotted path to a registered method or field,
 * and ControllaCondizione evaluates a comparison or logical expression made of such paths. The
 * fixture registers the sample types under their names, then each test sends paths or conditions
 * and checks both the value and the number of warnings. Failures are meant to give a default value
 * and a log entry, not an exception. Several tests also look at side effects, to see whether a
 * member was really called.
 */
#include "VelmoFramework/Scripts/foundations/Condizioni.h"
#include "VelmoFramework/Scripts/foundations/Messaggi.h"
#include "engine/math/Random.h"
#include "tests/support/WorldTest.h"

namespace brenvale::VelmoFramework {
namespace {

enum class Livello { Easy, Hard };

// Two levels above Partita, so its private field is out of reach from there but within reach from
// Padre.
struct Nonno : Component {
    int ereditato = 1;
    int segretoLontano = 2;
};

struct Padre : Nonno {
    int segretoVicino = 3;
};

// Not a Component, so it is reached through the field that holds it. The counter shows how often
// Avanza really ran.
struct Contatore {
    int Avanza() { return ++conto; }
    int conto = 0;
};

struct Partita : Padre {
    static int Giocatori() { return 2; }
    void Segna() { ++punteggio; }
    Ref<Partita> Stessa() { return *this; }
    Ref<Node> Campo() const { return node(); }
    Vec3 Centro() const { return {1, 2, 3}; }
    // With rivale left empty this call fails at run time, which lets a test see how a failure
    // inside a method is reported.
    int Guasto() const { return rivale->punteggio; }

    int punteggio = 3;
    float valore = 1.5f;
    bool si = true;
    bool no = false;
    std::string nome = "abc";
    Livello difficolta = Livello::Hard;
    DateTime inizio;
    Contatore turni;
    Ref<Partita> rivale;
};

class MessaggiTest : public WorldTest {
protected:
    MessaggiTest() {
        // Private is only a mark in the registry; the C++ members are public, so the tests can
        // still read them directly.
        constexpr auto kPrivato = TypeRegistry::Access::Private;
        types().addEnum<Livello>({"Easy", "Hard"});
        types()
            .add<Nonno>("Nonno")
            .field("ereditato", &Nonno::ereditato)
            .field("segretoLontano", &Nonno::segretoLontano, kPrivato);
        types().add<Padre>("Padre").base<Nonno>().field("segretoVicino", &Padre::segretoVicino, kPrivato);
        types().add<Contatore>("Contatore").method("Avanza", &Contatore::Avanza);
        types()
            .add<Partita>("Partita")
            .base<Padre>()
            .method("Giocatori", &Partita::Giocatori)
            .method("Segna", &Partita::Segna)
            .method("Stessa", &Partita::Stessa)
            .method("Campo", &Partita::Campo)
            .method("Centro", &Partita::Centro)
            .method("Guasto", &Partita::Guasto)
            .field("punteggio", &Partita::punteggio)
            .field("valore", &Partita::valore)
            .field("si", &Partita::si)
            .field("no", &Partita::no)
            .field("nome", &Partita::nome)
            .field("difficolta", &Partita::difficolta)
            .field("inizio", &Partita::inizio)
            .field("turni", &Partita::turni)
            .field("rivale", &Partita::rivale);
    }

    // Member initialisers run before the constructor body, so this component exists before its
    // type is registered.
    Ref<Partita> partita_ = makeNode("Campo").add<Partita>();
};

// With a class name first, an instance is looked up; with a recipient, the path starts at that
// object. Segna raises punteggio from 3 to 4 before it is read. An empty reference or an unknown
// name midway gives 0 without a warning.
TEST_F(MessaggiTest, APathStartsAtAClassOrAtTheRecipient) {
    SendMessage("Partita.Segna");
    EXPECT_EQ(SendMessage<int>("punteggio", Ref<Component>(partita_)), 4);
    EXPECT_EQ(SendMessage<int>("Partita.Giocatori"), 2);
    SendMessage("turni.Avanza", partita_);
    EXPECT_EQ(partita_->turni.conto, 1);

    partita_->rivale = makeNode("Rivale").add<Partita>();
    // The rival is new and still has 3 while partita_ has 4, so the result proves that the
    // reference was followed.
    EXPECT_EQ(SendMessage<int>("Partita.rivale.punteggio"), 3);
    EXPECT_EQ(SendMessage<int>("Partita.rivale.rivale.punteggio"), 0);
    EXPECT_EQ(SendMessage<int>("Partita.ignoto.punteggio"), 0);
    EXPECT_EQ(takeWarnings(), 0);
}

// Starting from Partita, private fields are found in Padre but not in Nonno. Starting from Padre,
// Nonno is one step up and the same field gives 2.
TEST_F(MessaggiTest, PrivateMembersAreFoundOnlyOneBaseUp) {
    EXPECT_EQ(SendMessage<int>("Partita.ereditato"), 1);
    EXPECT_EQ(SendMessage<int>("Partita.segretoVicino"), 3);
    EXPECT_EQ(SendMessage<int>("Partita.segretoLontano"), 0);
    EXPECT_EQ(takeWarnings("non trovo nè metodi nè variabili chiamate :segretoLontano in Partita"), 1);
    EXPECT_EQ(PrendiValore<int>(typeid(Padre), "segretoLontano", partita_), 2);
}

TEST_F(MessaggiTest, OnlyAStaticMemberIsReadWithoutAnObject) {
    EXPECT_EQ(PrendiValore<int>(typeid(Partita), "Giocatori", {}), 2);
    EXPECT_EQ(PrendiValore<int>(typeid(Partita), "punteggio", {}), 0);
    EXPECT_EQ(PrendiValore<int>(typeid(Partita), "ereditato", {}), 0);
    EXPECT_EQ(takeWarnings("non trovo nè metodi nè variabili"), 2);
}

TEST_F(MessaggiTest, EachFailureSaysWhyAndGivesNoValue) {
    // An inactive node is not found by class name, which is what the third case needs. A recipient
    // passed directly still works, as the Guasto call below shows.
    partita_->node().setActive(false);
    const std::pair<const char*, const char*> casi[] = {
        {"", "inserisci un nome al campo da cercare!"},
        {"punteggio", "campo non trovato! punteggio"},
        {"Partita.Segna", "non trovo istanze di  Partita"},
        {"turni.Avanza", "senza aver passato un object turni.Avanza"}};
    for (const auto& [nome, avviso] : casi) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(SendMessage(nome)));
        EXPECT_EQ(takeWarnings(avviso), 1) << nome;
    }
    EXPECT_EQ(SendMessage<int>("Guasto", partita_), 0);
    EXPECT_EQ(takeErrors(), 1);
}

TEST_F(MessaggiTest, PlainValuesConvertAndOthersKeepTheirType) {
    // The float 1.5 is rounded to 2, not truncated to 1.
    EXPECT_EQ(SendMessage<int>("Partita.valore"), 2);
    EXPECT_EQ(SendMessage<std::string>("Partita.difficolta"), "Hard");
    EXPECT_EQ(SendMessage<Livello>("Partita.difficolta"), Livello::Hard);
    EXPECT_EQ(SendMessage<Vec3>("Partita.Centro"), (Vec3{1, 2, 3}));
    EXPECT_EQ(SendMessage<Ref<Partita>>("Partita.Stessa"), partita_);
    EXPECT_EQ(SendMessage<Ref<Node>>("Partita.Campo"), Ref(partita_->node()));
    EXPECT_TRUE(ConvertiGeneric<bool>(std::string("True")));
    EXPECT_EQ(takeWarnings(), 0);

    // Without a type argument a Ref<Partita> cannot be returned and a warning follows, though the
    // typed call above returned it.
    SendMessage("Partita.Stessa");
    EXPECT_EQ(takeWarnings("Send Message: valore di ritorno errato! Stessa"), 1);
    // Text that is not a number and a float too large for an int both become 0, with one warning
    // each.
    EXPECT_EQ(SendMessage<int>("Partita.nome") + ConvertiGeneric<int>(1e20f), 0);
    EXPECT_EQ(takeWarnings("valore di ritorno errato!"), 2);
    SendMessage<int>("Partita.Campo");
    EXPECT_EQ(takeWarnings("non convertito! Campo"), 1);
}

TEST_F(MessaggiTest, ADestroyedNodeIsFalse) {
    // The value holds a reference to the node, not a fixed truth: it turns false once the node is
    // destroyed and a frame has run.
    const DynamicValue campo = SendMessage("Partita.Campo");
    EXPECT_TRUE(ConvertiInBooleana(campo));
    partita_->node().destroy();
    runFrames();
    for (const DynamicValue& falso : {campo, {}, {0.f}, {std::string()}})
        EXPECT_FALSE(ConvertiInBooleana(falso));
}

// Spaces are dropped even inside quotes, so "a bc" equals abc, and stray operators at either end
// are ignored. There is no precedence: si|no&no is read as (si|no)&no and is false, where C++
// rules would make it true.
TEST_F(MessaggiTest, ConditionsCombineFromLeftToRight) {
    for (const char* vera :
         {"punteggio >= 3", "punteggio<=3", "valore>=1.5f", "valore<2", "nome==\"a bc\"", "difficolta==Hard",
          "difficolta!=\"Easy\"", "punteggio>Partita.Giocatori()", "no&si|si", "!no", "!!no", "&& si || no |",
          "inizio==inizio", "Campo==Campo", "punteggio==3==9"}) {
        EXPECT_TRUE(ControllaCondizione(vera, partita_)) << vera;
    }
    for (const char* falsa : {"punteggio>3", "punteggio!=3f", "si|no&no", "si==no", "rivale"}) {
        EXPECT_FALSE(ControllaCondizione(falsa, partita_)) << falsa;
    }
    EXPECT_EQ(takeWarnings(), 0);
    // Evaluation does not stop early: the right side is called although the left is already true,
    // so side effects always happen.
    ControllaCondizione("si|turni.Avanza", partita_);
    EXPECT_EQ(partita_->turni.conto, 1);
}

// An int field is not compared with a float literal or field, a minus sign is read as part of a
// name, and parentheses do not group.
TEST_F(MessaggiTest, AnUnreadableConditionWarnsAndIsFalse) {
    const std::pair<const char*, const char*> casi[] = {
        {"punteggio>2.5f", "punteggio e 2.5 sono tipo diverso!"},
        {"punteggio!=valore", "sono tipo diverso!"},
        {"punteggio>-1", "chiamate :-1 in Partita"},
        {"rivale==rivale", "sono tipo diverso!"},
        {"nome>\"a\"", "valori non supportati!"},
        {"si&&&si", "nessuna condizione ricevuta!"},
        {"  ", "nessuna condizione ricevuta!"},
        {"(si)", "chiamate :(si)"}};
    for (const auto& [condizione, avviso] : casi) {
        EXPECT_FALSE(ControllaCondizione(condizione, partita_)) << condizione;
        EXPECT_EQ(takeWarnings(avviso), 1) << condizione;
        // Drops warnings left over from this case, so that they are not counted in the next one.
        takeWarnings();
    }
    // The single-condition function does not remove spaces, so the same text without them is
    // needed for a match.
    EXPECT_FALSE(ControllaCondizioneSingola("punteggio == 3", partita_));
}

// Joins up to seven random pieces and only requires that nothing is thrown. The pieces include a
// number too large for a 32-bit int, broken UTF-8 bytes and a string holding one null character,
// which a plain literal would turn into an empty string.
TEST_F(MessaggiTest, AnyTextIsSurvived) {
    const std::vector<std::string> pezzi{"punteggio",   "valore", "difficolta", "Partita", "turni", "Campo",
                                         ".",           "!",      "=",          "<",       ">",     "&",
                                         "|",           "\"",     "(",          ")",       "9",     "f",
                                         "99999999999", "\xC3",   "\x80",       {'\0'}};
    RandomStream caso;
    for (int prova = 0; prova < 5000; ++prova) {
        std::string testo;
        for (int i = caso.range(0, 8); i > 0; --i)
            testo += pezzi[caso.range(0, static_cast<int>(pezzi.size()))];
        ASSERT_NO_THROW(ControllaCondizione(testo, partita_)) << testo;
    }
}

}  // namespace
}  // namespace brenvale::VelmoFramework
