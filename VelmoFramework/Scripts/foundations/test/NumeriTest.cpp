/*
 * Checks the numeric helpers for interpolation, signs, counters, snapping and angles, and then the
 * vector helpers that take an axis. Many tests are tables of cases run in a loop, so a new case is
 * usually one more row. Values outside the enums appear on purpose, to pin down what happens when
 * no branch matches.
 */
#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "VelmoFramework/Scripts/foundations/Vettori.h"
#include "tests/support/WorldTest.h"

namespace brenvale::VelmoFramework {
namespace {

using NumeriTest = WorldTest;

constexpr auto kAsseIgnoto = static_cast<Asse>(3);

// Remap extrapolates: 15 on a range of 0 to 10 gives 1.5. Lerpa limits its fraction to 1, even
// after a curve: at 0.75 the curve gives 1.5, which counts as 1 and yields 4.
TEST_F(NumeriTest, RemapIsUnclampedAndLerpaIsClamped) {
    EXPECT_FLOAT_EQ(Remap(15, 0, 10, 0, 1), 1.5f);
    EXPECT_FLOAT_EQ(Remappa(2, 0, 10, 10, 0), 8.f);
    EXPECT_FLOAT_EQ(Lerpa({2, 4}, 1.5f), 4.f);
    EXPECT_FLOAT_EQ(Lerpa(2, 4, 0.25f, Curve::linear(0, 0, 1, 2)), 3.f);
    EXPECT_FLOAT_EQ(Lerpa(2, 4, 0.75f, Curve::linear(0, 0, 1, 2)), 4.f);
}

// Modulo gives the size of the remainder, 1 for -7 and 3, and does not wrap to 2. Zero counts as
// opposite to a positive number, bounds may be swapped, and the sign of a tolerance is ignored.
TEST_F(NumeriTest, SignsAndBands) {
    EXPECT_FLOAT_EQ(Modulo(-7, 3), 1.f);
    EXPECT_TRUE(HaSegnoOpposto(0, 5));
    EXPECT_FALSE(HaSegnoOpposto(-1, -3));
    EXPECT_TRUE(IsDispari(-3));
    EXPECT_TRUE(IsCompreso(10, 10, 0));
    EXPECT_FALSE(IsCompreso(10, 0, 10, false));
    EXPECT_TRUE(IsUgualeApprossivamente(1.5f, 1.f, -0.5f));
    EXPECT_FALSE(IsUgualeApprossivamente(1.2f, 1.f));
}

// Each component is 0.09 from zero, within the default band, but the distance is about 0.156 and
// exceeds 0.1.
TEST_F(NumeriTest, OneToleranceIsADistanceAndSeveralAreBands) {
    const Vec3 angolo{0.09f, 0.09f, 0.09f};
    EXPECT_TRUE(IsUgualeApprossivamente(angolo, Vec3::zero()));
    EXPECT_FALSE(IsUgualeApprossivamente(angolo, Vec3::zero(), 0.1f));
    EXPECT_FALSE(IsUgualeApprossivamente(angolo, Vec3::zero(), 1.f, 1.f, 0.05f));
}

// The upper bound 5 is exclusive and the minimum is 1, so looping goes from 4 to 1 and back.
TEST_F(NumeriTest, CountersWrapOrStop) {
    const struct {
        int da;
        TipoIncremento tipo;
        int su, giu;
    } casi[] = {{3, TipoIncremento::Loop, 4, 2},  {4, TipoIncremento::Loop, 1, 3},
                {1, TipoIncremento::Loop, 2, 4},  {4, TipoIncremento::Clamp, 4, 3},
                {1, TipoIncremento::Clamp, 2, 1}, {9, static_cast<TipoIncremento>(2), 9, 8}};
    for (const auto& caso : casi) {
        int su = caso.da;
        int giu = caso.da;
        EXPECT_EQ(Incrementa(su, 5, caso.tipo, 1), caso.su);
        EXPECT_EQ(Decrementa(giu, 5, caso.tipo, 1), caso.giu);
        // The counter is passed by reference: it must hold the same value that was returned.
        EXPECT_EQ(std::pair(su, giu), std::pair(caso.su, caso.giu));
    }
}

// Halves go upwards on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2. A negative grid size
// works like its positive.
TEST_F(NumeriTest, SnapWorksOnBothSidesOfZero) {
    const struct {
        float coordinata, griglia, vicino, sotto, sopra;
    } casi[] = {{2.3f, 1, 2, 2, 3},     {2.5f, 1, 3, 2, 3}, {-2.3f, 1, -2, -3, -2},
                {-2.5f, 1, -2, -3, -2}, {4, 2, 4, 4, 4},    {5.5f, -2, 6, 4, 6}};
    for (const auto& caso : casi) {
        EXPECT_FLOAT_EQ(Snap(caso.coordinata, caso.griglia), caso.vicino);
        EXPECT_FLOAT_EQ(Snap(caso.coordinata, caso.griglia, TipoSnap::Floor), caso.sotto);
        EXPECT_FLOAT_EQ(Snap(caso.coordinata, caso.griglia, TipoSnap::Ceil), caso.sopra);
    }
    EXPECT_EQ(Snap(Vec3{1.2f, 7.5f, 5}, 1, 0, 4), (Vec3{1, 7.5f, 4}));
    EXPECT_EQ(takeErrors("SNAP: hai assegnato ZERO come dimensione griglia!"), 1);
}

// From right to up is 270 clockwise and 90 the other way. Lengths do not matter, and equal
// directions give 360, not 0.
TEST_F(NumeriTest, Angle360CountsClockwiseByDefault) {
    EXPECT_FLOAT_EQ(Angle360(Vec3::right(), Vec3::up(), Vec3::forward()), 270.f);
    EXPECT_FLOAT_EQ(Angle360(Vec3::right(), Vec3::up(), Vec3::forward(), true, true), 90.f);
    EXPECT_FLOAT_EQ(Angle360(Vec3::right(), Vec3::down() * 5, Vec3::forward(), false, true), 270.f);
    EXPECT_FLOAT_EQ(Angle360(Vec3::one(), Vec3::one(), Vec3::forward()), 360.f);
    EXPECT_EQ(Angolo360ToSigned(180), 180.f);
}

// Limiting to -1 and 0 turns the chosen positive component into 0. That makes limitato the vector
// without that axis, so its length doubles as the expected Distanza2D from the origin. An unknown
// axis leaves vectors unchanged, but conversions between dimensions give zero.
TEST_F(NumeriTest, AnAxisChoosesOneComponent) {
    const Vec3 v{1, 2, 3};
    const struct {
        Asse asse;
        Vec3 aggiunto, limitato, esteso;
        Vec2 ridotto;
    } casi[] = {{Asse::X, {11, 2, 3}, {0, 2, 3}, {0, 1, 2}, {2, 3}},
                {Asse::Y, {1, 12, 3}, {1, 0, 3}, {1, 0, 2}, {1, 3}},
                {Asse::Z, {1, 2, 13}, {1, 2, 0}, {1, 2, 0}, {1, 2}},
                {kAsseIgnoto, v, v, {}, {}}};
    for (const auto& caso : casi) {
        EXPECT_EQ(Aggiungi(v, caso.asse, 10), caso.aggiunto);
        EXPECT_EQ(Limita(v, caso.asse, -1, 0), caso.limitato);
        EXPECT_EQ(ToVector3(v.xy(), caso.asse), caso.esteso);
        EXPECT_EQ(ToVector2(v, caso.asse), caso.ridotto);
        EXPECT_FLOAT_EQ(Distanza2D(v, {}, caso.asse), caso.limitato.length());
    }
}

// Modifica ignores z silently, while InvertiComponente also warns; both return the vector
// unchanged.
TEST_F(NumeriTest, AFlatVectorHasNoZ) {
    const Vec2 v{1, 2};
    EXPECT_EQ(Modifica(v, Asse::Z, 5), v);
    EXPECT_EQ(InvertiComponente(v, Asse::Y), (Vec2{1, -2}));
    EXPECT_EQ(InvertiComponente(v, Asse::Z), v);
    EXPECT_EQ(takeWarnings("Non posso invertire la Z in un Vector2!"), 1);
}

}  // namespace
}  // namespace brenvale::VelmoFramework
