/*
 * Tests boxes, spheres and nearest-point helpers, then random picks and placements, then a number
 * generator that avoids repeats. Random results are judged by properties that hold for any draw,
 * such as staying within bounds or keeping a distance, or by wide statistical margins. The three
 * fixture aliases give each group its own suite name on the same test world. Degenerate input is
 * expected to log a message and return a fallback.
 */
#include <set>

#include "VelmoFramework/Scripts/foundations/Geometria.h"
#include "VelmoFramework/Scripts/foundations/PosizioniCasuali.h"
#include "VelmoFramework/Scripts/foundations/RandomizerNonRipete.h"
#include "tests/support/WorldTest.h"

namespace brenvale::VelmoFramework {
namespace {

using GeometriaTest = WorldTest;
using CasualiTest = WorldTest;
using RandomizerTest = WorldTest;

struct Pezzo : Component {};

// The corners sort into a minimum of {-1, 1, 0} and a maximum of {2, 5, 3}. Points on the border
// count as inside.
TEST_F(GeometriaTest, CornersInAnyOrderGiveOrderedBounds) {
    const Box box(Vec3{2, 5, 0}, Vec3{-1, 1, 3});
    EXPECT_EQ(box.GetDimensioni(), (Vec3{3, 4, 3}));
    EXPECT_EQ(box.centro(), (Vec3{0.5f, 3, 1.5f}));
    EXPECT_EQ(ClampBox({10, -10, 2}, box), (Vec3{2, 1, 2}));
    EXPECT_TRUE(IsInside({2, 1, 3}, box));
    EXPECT_TRUE(box.IsPositionOutside({2, 1, 3.01f}));
}

// A box built from numbers has its centre at zero until Aggiorna runs. One built from two nodes
// measures them at once, then keeps that measure until the next Aggiorna.
TEST_F(GeometriaTest, ABoxChangesOnlyAtAggiorna) {
    Box limiti(0, 2, 0, 4);
    EXPECT_EQ(limiti.centro(), Vec3::zero());
    limiti.Aggiorna();
    EXPECT_EQ(limiti.centro(), (Vec3{1, 2, 0}));

    Node& marcatore = makeNode("Due").at({1, 1});
    Box area(makeNode("Uno"), marcatore);
    marcatore.at({5, 1});
    EXPECT_EQ(area.width(), 1.f);
    area.Aggiorna();
    // Moving the marker to 9 before destroying it would expose a late read: the width must stay 5,
    // from the last update with both nodes alive.
    marcatore.at({9, 1}).destroy();
    runFrames();
    area.Aggiorna();
    EXPECT_EQ(area.width(), 5.f);
}

// On a tie the second argument wins, for the larger and the smaller alike. With an unknown axis
// the position helper also gives the second argument, while the coordinate helper gives 2, the
// larger z.
TEST_F(GeometriaTest, TiesAndSurfaces) {
    const Vec3 uno{1, 5, 2};
    const Vec3 due{3, 5, 0};
    EXPECT_EQ(PrendiPosizioneConCoordinataMaggioreY(uno, due), due);
    EXPECT_EQ(PrendiPosizioneConCoordinataMinoreY(uno, due), due);
    EXPECT_EQ(PrendiPosizioneConCoordinataMinoreX(uno, due), uno);
    EXPECT_EQ(PrendiPosizioneConCoordinataMaggiore(uno, due, static_cast<Asse>(3)), due);
    EXPECT_EQ(PrendiCoordinataMaggiore(uno, due, static_cast<Asse>(3)), 2.f);
    EXPECT_TRUE(IsInside({3, 0, 0}, Sfera({1, 0, 0}, 2)));
    EXPECT_FALSE(IsInside({3, 0, 0}, Sfera({1, 0, 0}, 2), false));
}

TEST_F(GeometriaTest, CentroideNeedsPoints) {
    EXPECT_EQ(Centroide({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}), (Vec3{1, 1, 0}));
    EXPECT_EQ(Centroide(std::vector<Vec3>()), Vec3::zero());
    EXPECT_EQ(takeErrors("Centroide richiede un array di Vector3!"), 1);
}

// The null entry is skipped. The pieces at -2 and 2 are equally near, and the one at -2, index 2,
// comes first in the list.
TEST_F(GeometriaTest, TheFirstOfTheNearestWinsEvenWhenHidden) {
    std::vector<Ref<Pezzo>> pezzi{nullptr};
    for (const float x : {5.f, -2.f, 2.f})
        pezzi.push_back(makeNode("Pezzo").at({x, 0}).hidden().add<Pezzo>());
    EXPECT_EQ(TrovaPiuVicino({}, pezzi), Ref(pezzi[2]->node()));
    EXPECT_FALSE(TrovaPiuVicino({}, std::vector<Ref<Node>>()));
    EXPECT_EQ(takeWarnings("TROVA PIU VICINO: hai passato un array vuoto"), 1);
}

TEST_F(CasualiTest, PickersReachEveryElementAndBearAnEmptyList) {
    std::set<int> usciti;
    for (int i = 0; i < 50; ++i) usciti.insert(ElementoCasuale(std::vector{4, 5, 6}));
    EXPECT_EQ(usciti, (std::set{4, 5, 6}));
    EXPECT_EQ(RandomElemento(std::vector<float>()), 0.f);
    // The upper bound is exclusive, so excluding 0 from 0 to 2 leaves just 1. When the range holds
    // nothing but the excluded number, that number is returned.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(RandomEscludiNumero(0, 2, 0), 1);
    EXPECT_EQ(RandomEscludiNumero(0, 1, 0), 0);
    // The curve's value is not clamped: 10 + 1.5 * 10 = 25.
    EXPECT_EQ(RandomCurva(10, 20, Curve::constant(1.5f)), 25.f);
}

TEST_F(CasualiTest, WeightsAreNormalisedInPlaceAndFollowed) {
    const std::vector<int> valori{0, 1, 2};
    std::vector<float> pesi{50, 30, 20};
    int conti[3] = {};
    for (int i = 0; i < 2000; ++i) ++conti[ValoreCasuale(valori, pesi)];
    EXPECT_TRUE(isNear({pesi[0], pesi[1], pesi[2]}, {0.5f, 0.3f, 0.2f}));
    EXPECT_NEAR(conti[1], 600, 80);
    EXPECT_NEAR(conti[2], 400, 80);

    pesi = {0, 0, 4};
    EXPECT_EQ(ValoreCasuale(valori, pesi), 2);
    EXPECT_EQ(pesi[2], 1.f);
    // A sum of zero cannot be normalised; the weights stay 0 and the first value is returned.
    pesi = {0, 0, 0};
    EXPECT_EQ(ValoreCasuale(valori, pesi), 0);
    EXPECT_EQ(pesi[0], 0.f);
    EXPECT_EQ(ValoreCasuale(std::vector{7, 8}, pesi), 7);
    EXPECT_EQ(takeErrors("VALORE CASUALE: imposta tanti valori quante percentuali!"), 1);
}

TEST_F(CasualiTest, APointKeepsAwayFromObstaclesOrFallsBackOnTheOrigin) {
    const Box box(10, 20, 0, 1);
    const std::vector<Vec3> ostacoli{{10, 0}, {20, 0}};
    for (int i = 0; i < 50; ++i) {
        const Vec3 punto = RandomInsideBox(ostacoli, 4, box);
        ASSERT_TRUE(IsInside(punto, box));
        // At a height of 1, a point 4 away from {10, 0} has x of at least 10 + sqrt(15), about
        // 13.87. By symmetry x lies within 1.13 of 15.
        ASSERT_NEAR(punto.x, 15.f, 1.2f);
    }
    EXPECT_EQ(RandomInsideBox(Vec3{15, 0}, 50, box), Vec3::zero());
    EXPECT_EQ(RandomInsideBox(ostacoli, 0, box, 0), Vec3::zero());
    EXPECT_EQ(takeWarnings("RANDOM INSIDE BOX: non trovo punti"), 2);
}

// No more than 12 points fit on a unit sphere at distance 1 from each other, so a request for 50
// must end early with a shorter list.
TEST_F(CasualiTest, SeparatedPointsStopWhenSpaceRunsOut) {
    const Sfera sfera({5, 0, 0}, 1);
    const std::vector<Vec3> punti = RandomOnSphere(50, 1, sfera);
    ASSERT_GT(punti.size(), 3u);
    EXPECT_EQ(takeInfos("RANDOM: spazio esaurito."), 1);
    for (std::size_t i = 0; i < punti.size(); ++i) {
        EXPECT_NEAR(distance(punti[i], sfera.origineSfera), 1.f, 1e-5f);
        for (std::size_t j = 0; j < i; ++j) EXPECT_GE(distance(punti[i], punti[j]), 1.f);
    }
    EXPECT_EQ(RandomInsideBox(10, 0, Box(0, 0, 0, 0)).size(), 10u);
    EXPECT_TRUE(GeneraPosizioniCasuali(3, 0, TipoPosizioneRandom::InsideBox, sfera).empty());
    EXPECT_EQ(takeWarnings("RANDOM: Non hai specificato la forma geometrica corretta!"), 1);
}

// The starting value 99 lies outside the range, so the first draw cannot clash. The previous
// number carries over between cycles, which also checks the seam where one cycle ends and the next
// begins.
TEST_F(RandomizerTest, EachCycleHoldsEveryNumberAndNoneComesTwiceRunning) {
    RandomizerNonRipete randomizer(-1, 3);
    int precedente = 99;
    for (int ciclo = 0; ciclo < 50; ++ciclo) {
        EXPECT_EQ(randomizer.HaEstrattoTuttiAlmenoUnaVolta(), ciclo > 0);
        std::set<int> usciti;
        for (int i = 0; i < 4; ++i) {
            const int numero = randomizer.Estrai();
            ASSERT_NE(std::exchange(precedente, numero), numero);
            usciti.insert(numero);
        }
        ASSERT_EQ(usciti, (std::set{-1, 0, 1, 2}));
    }
}

// Marks outside the range, -1 and 3, have no effect. Marking 0 leaves 1 and 2, whose product is 2
// in either order; marked numbers count as taken but not as draws.
TEST_F(RandomizerTest, MarkedNumbersAreSkipped) {
    RandomizerNonRipete randomizer(0, 3);
    for (const int numero : {0, -1, 3}) randomizer.SetNumeroComeGiaEstratto(numero);
    EXPECT_EQ(randomizer.Estrai() * randomizer.Estrai(), 2);
    EXPECT_TRUE(randomizer.HaEstrattoTuttiAlmenoUnaVolta());
    EXPECT_EQ(randomizer.GetNumeroEstrazioniEffettuate(), 2);
}

TEST_F(RandomizerTest, TheLastNumberComesAgainWhenNoOtherIsLeft) {
    RandomizerNonRipete randomizer(0, 2);
    const int ultimo = randomizer.Estrai();
    randomizer.ResettaNumeriEstratti();
    // With two numbers, 1 - ultimo is the other one. Marking it leaves just the last number drawn,
    // which must then repeat.
    randomizer.SetNumeroComeGiaEstratto(1 - ultimo);
    EXPECT_EQ(randomizer.Estrai(), ultimo);

    randomizer.AggiornaLimiti(7, 8);
    EXPECT_EQ(randomizer.Estrai() + randomizer.Estrai(), 14);
}

TEST_F(RandomizerTest, AnEmptyRangeWarnsAndGivesItsMinimum) {
    EXPECT_EQ(RandomizerNonRipete(4, 4).Estrai(), 4);
    EXPECT_EQ(RandomizerNonRipete(4, 1).Estrai(), 4);
    EXPECT_EQ(takeWarnings(), 2);
}

}  // namespace
}  // namespace brenvale::VelmoFramework
