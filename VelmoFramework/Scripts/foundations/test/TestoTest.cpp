/*
 * Tests the helpers for arrays, text, Base64, dates and version numbers, largely through tables of
 * inputs and expected results. The world fixture supplies nodes that can be destroyed and counts
 * the log lines that some helpers write instead of returning an error.
 */
#include <set>

#include "VelmoFramework/Scripts/foundations/Array.h"
#include "VelmoFramework/Scripts/foundations/DateTime.h"
#include "VelmoFramework/Scripts/foundations/Testo.h"
#include "VelmoFramework/Scripts/foundations/Versione.h"
#include "tests/support/WorldTest.h"

namespace brenvale::VelmoFramework {
namespace {

using ArrayTest = WorldTest;
using TestoTest = WorldTest;
using VersioneTest = WorldTest;

TEST_F(ArrayTest, ShiftEmptiesOrRefillsTheFreedPlace) {
    // Each row shifts {1, 2, 3} by one place. Forward drops the 3 and frees the first place;
    // backward drops the 1 and frees the last. The freed place gets 0, or the dropped number when
    // looping.
    const struct {
        bool loop, indietreggia;
        std::vector<int> atteso;
    } casi[] = {{false, false, {0, 1, 2}},
                {true, false, {3, 1, 2}},
                {false, true, {2, 3, 0}},
                {true, true, {2, 3, 1}}};
    for (const auto& caso : casi) {
        std::vector<int> numeri{1, 2, 3};
        Shift(numeri, caso.loop, caso.indietreggia);
        EXPECT_EQ(numeri, caso.atteso);
    }
}

TEST_F(ArrayTest, MischiaReachesEveryOrderAndOrdinaRestoresIt) {
    std::set<std::vector<int>> ordini;
    for (int i = 0; i < 100; ++i) {
        std::vector<int> numeri{1, 2, 3};
        Mischia(numeri);
        ordini.insert(numeri);
        Ordina(numeri, [](int a, int b) { return a - b; });
        ASSERT_EQ(numeri, (std::vector{1, 2, 3}));
    }
    // Three numbers have six orders. With even odds, 100 shuffles miss one of them less than once
    // in ten million runs.
    EXPECT_EQ(ordini.size(), 6u);
}

TEST_F(ArrayTest, DestroyedEntriesCountAsAbsentButZeroDoesNot) {
    const Ref<Node> vivo = makeNode("Vivo");
    const std::vector<Ref<Node>> nodi{makeNode("Morto"), vivo};
    nodi[0]->destroy();
    runFrames();
    EXPECT_EQ(EliminaValoriNullDaArray(nodi), std::vector{vivo});
    // The destroyed entry is not found as a null, yet ComparaArray below accepts it as equal to
    // one.
    EXPECT_FALSE(Contains(nodi, nullptr));
    EXPECT_TRUE(Contains(nodi, vivo));
    EXPECT_TRUE(Contains(std::vector{1, 0}, 0));
    EXPECT_TRUE(ComparaArray(nodi, std::vector<Ref<Node>>{nullptr, vivo}));
    EXPECT_FALSE(ComparaArray(nodi, std::vector{vivo, vivo}));
    EXPECT_FALSE(ComparaArray(nodi, std::vector{vivo}));
    EXPECT_EQ(takeInfos("Gli array hanno lunghezza diversa!"), 1);
    StampaArray(nodi);
    EXPECT_EQ(takeInfos("Vivo"), 1);
}

TEST_F(ArrayTest, AnArrayCanGrowByItself) {
    std::vector<int> numeri{1, 2};
    // Source and destination are the same vector, and the next call passes a reference into it, so
    // growth must not leave either reading freed storage.
    ConcatenaArray(numeri, numeri);
    AggiungiAllArray(numeri, numeri[0]);
    EXPECT_EQ(numeri, (std::vector{1, 2, 1, 2, 1}));
    EXPECT_EQ(Somma(numeri), 7);
}

TEST_F(ArrayTest, NoFlagsAreBothAllTrueAndAllFalse) {
    // With no entries there is no counterexample, so both answers are true; the mixed array below
    // fails both.
    EXPECT_TRUE(IsTrue(std::vector<bool>()) && IsFalse(std::vector<bool>()));
    const bool misti[] = {true, false};
    EXPECT_FALSE(IsTrue(misti) || IsFalse(misti));
}

TEST_F(TestoTest, ReplaceAndContainsWorkOnCharactersNotBytes) {
    EXPECT_EQ(Replace(",a,;b,", ",;", "-"), "a-b");
    // In UTF-8 "à" and "è" share their first byte, so splitting on single bytes would break the
    // "à".
    EXPECT_EQ(Replace("càèd", "è", "-"), "cà-d");
    EXPECT_TRUE(Contains("Perché NO", "CHÉ no", TipoComparazione::OrdinalIgnoreCase));
    EXPECT_FALSE(Contains("Perché", "CHÉ", TipoComparazione::Ordinal));
    EXPECT_FALSE(Contains(std::nullopt, "", TipoComparazione::Ordinal));
}

TEST_F(TestoTest, Base64GoesBothWays) {
    const std::pair<std::string, std::string> casi[] = {
        {"", ""}, {"a", "YQ=="}, {"è", "w6g="}, {"abc", "YWJj"}, {"?\?>???", "Pz8+Pz8/"}};
    for (const auto& [testo, codice] : casi) {
        EXPECT_EQ(ToBase64(testo), codice);
        EXPECT_EQ(FromBase64(codice + "\n"), testo);
    }
    EXPECT_EQ(ToBase64("?\?>???a", true), "Pz8-Pz8_YQ==");
    EXPECT_EQ(FromBase64("Pz8-", true), "?\?>");
    // In turn: padding missing, too long, alone, in the middle, then a character of the URL
    // alphabet in plain mode, and plain JSON.
    for (const char* guasto : {"YQ", "Y===", "====", "Y=Q=", "Pz8-", "{\"a\""})
        EXPECT_FALSE(FromBase64(guasto)) << guasto;
}

TEST_F(TestoTest, DatesGoBothWays) {
    const DateTime data = DateTime::Crea(2024, 3, 5, 14, 7, 9).value();
    EXPECT_EQ(ToStringa(data), "05/03/2024 14:07:09");
    EXPECT_EQ(ToDateTime("05/03/2024 14:07:09"), data);
    // Without the time part the text reads back as midnight.
    EXPECT_EQ(ToDateTime(ToStringa(data, false)), DateTime::Crea(2024, 3, 5));
    EXPECT_EQ(ToStringa(DateTime{}), "01/01/0001 00:00:00");
    for (const char* guasto :
         {"", "5/3/2024", "29/02/2023", "05-03-2024", "05/03/2024 24:00:00", "01/01/0000"})
        EXPECT_FALSE(ToDateTime(guasto)) << guasto;
}

TEST_F(TestoTest, ACurveIsLoggedKeyByKey) {
    EXPECT_EQ(StampaCurvaAnimazione({{0, 0}, {0.5f, 1, -1.85f, 2, 0.1f, 0.333f}}), "");
    EXPECT_EQ(takeInfos("Keyframe 1 : "), 1);
    EXPECT_EQ(takeInfos("InWeight: 0 ♦ OutWeight: 0 ♦ Weighted Mode: None"), 1);
    EXPECT_EQ(takeInfos("Time: 0.5 ♦ Value: 1 ♦ InTangent: -1.85 ♦ OutTangent: 2 ♦ InWeight: 0.1 ♦ "
                        "OutWeight: 0.333 ♦ Weighted Mode: Both"),
              1);
}

TEST_F(VersioneTest, AnyTextGivesThreeNumbers) {
    // A bad part becomes 0 and costs one warning. A missing third part is silently 0, and a fourth
    // is ignored: "...." has five empty parts, but the first three alone give the 3 warnings. The
    // last row fails by overflow, a trailing letter and an invalid byte.
    const struct {
        const char* testo;
        const char* normale;
        int avvisi;
    } casi[] = {{"1.2", "1.2.0", 0},
                {" 2.10.3 ", "2.10.3", 0},
                {"1.x.3", "1.0.3", 1},
                {"1.2.3.x", "1.2.3", 0},
                {"", "0.0.0", 1},
                {"....", "0.0.0", 3},
                {"99999999999.1a.\xFF", "0.0.0", 3}};
    for (const auto& caso : casi) {
        EXPECT_EQ(Versione(caso.testo).ToString(), caso.normale);
        EXPECT_EQ(takeWarnings("VERSIONE: Devi nominare"), caso.avvisi) << caso.testo;
    }
}

TEST_F(VersioneTest, ComparesNumbersNotText) {
    EXPECT_GT(Versione("2.10.3"), Versione("2.9.9"));
    EXPECT_LT(Versione("1.2.3"), Versione("1.2.4"));
    EXPECT_TRUE(Versione("1.2").Equals(Versione("1.2.0")));
    // Text is not converted for the comparison, even when it spells the same version.
    EXPECT_FALSE(Versione("1.2.0").Equals("1.2.0"));
}

}  // namespace
}  // namespace brenvale::VelmoFramework
