/*
 * Plays the game in a simulated world and checks its rules: legs and roles, scoring, spawning, the
 * clock, light and shadow, running speeds and the computer player. A test starts the game, sets
 * the state it needs straight on the match or the characters, lets time pass by waiting or
 * stepping, and then reads the result. Red begins as the guard and blue as the thief, and many
 * expectations rest on that. Some tests feed trigger contacts by hand, others let the physics find
 * them. The waits are chosen to fall clearly before or after a timed event, so changing a duration
 * in the game can move them to the wrong side.
 */
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "games/cops-and-robbers/ControllerGuardieLadri.h"
#include "games/cops-and-robbers/PersonaggioGuardieLadri.h"
#include "games/cops-and-robbers/entry.h"
#include "games/cops-and-robbers/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"
#include "tools/driver/Match.h"

namespace brenvale::cops_and_robbers {
namespace {

using Ruolo = TipoGuardieLadri;

struct CopsAndRobbers : GameTest<ControllerGuardieLadri> {
    // Looked up on each call, because a test may start the game more than once and a kept
    // reference would belong to the earlier world.
    static PersonaggioGuardieLadri& red() { return *match().personaggioRosso; }
    static PersonaggioGuardieLadri& blue() { return *match().personaggioBlu; }

    // Scores directly through the match, with no piece on the floor.
    static void give(Giocatore side, int points) {
        match().AumentaPunteggioGiocatore(side, points, false, {}, 0, TipoCalcoloDifficolta::Nessuno);
    }
    // Counts the pieces in play; the pool also holds its inactive copies.
    static int active(const PoolSystem& pool) {
        int count = 0;
        for (const Ref<Node>& copy : pool.oggettiPool) count += copy->isActive() ? 1 : 0;
        return count;
    }
    /// Ends the leg on the clock, and waits out the fader.
    void endLeg() {
        match().FineMatch(0);
        wait(0.6);
    }
    /// What a trigger of `node` looks like to a character that meets it.
    static Contact2D contactWith(Node& node) {
        // Fills in the collider alone, which lets a test call the trigger handlers in an order of
        // its own without moving anything. The node itself must carry the collider.
        Contact2D contact;
        contact.collider = node.get<Collider2D>();
        return contact;
    }
    // The shadow of the first entry in kObstacles, a pillar.
    static Node& aShadow() { return match().ostacoli.front()->node(); }
};

// Covers the first two legs, so that each side is seen in both roles and whatever one role changes
// is seen to be put back by the other.
TEST_F(CopsAndRobbers, TheFaderOpensEachLegAndTheRolesSwapAfterIt) {
    start(entry());
    EXPECT_EQ(match().fader->localScale(), Vec3(7, 7, 7));
    wait(0.6);
    EXPECT_EQ(match().fader->localScale(), Vec3::zero());
    EXPECT_EQ(match().match, 1);
    EXPECT_TRUE(red().IsGuardia());
    EXPECT_TRUE(blue().IsLadro());
    EXPECT_TRUE(isNear(blue().braccio->localRotation() * Vec3::up(), Vec3::down())) << "turned over about x";
    // Rules out a half turn about z, which would also send up to down but would send right to
    // left.
    EXPECT_TRUE(isNear(blue().braccio->localRotation() * Vec3::right(), Vec3::right()));
    EXPECT_TRUE(isNear(blue().rendererCappello->node().localPosition(), Vec3(0, 0.06F, 0), 1e-5F));
    EXPECT_EQ(blue().saccoSoldi->localScale(), Vec3(1.4F, 1.4F, 1.4F));
    EXPECT_EQ(blue().torcia->localScale(), Vec3::zero());
    EXPECT_EQ(blue().personaggio->velocitaMassima, 10);
    EXPECT_EQ(blue().personaggio->velocitaCorsa, 800);
    EXPECT_EQ(red().personaggio->velocitaMassima, red().velocitaMassimaGuardia);
    EXPECT_EQ(red().personaggio->velocitaCorsa, red().velocitaGuardia);

    // Moved off its start, so that the position check in the second leg proves that the character
    // was put back.
    blue().node().setPosition({3, 3, 0});
    match().FineMatch(0);
    // Read before a frame has run: ending the leg must stop input and bodies at once, not when the
    // fader closes.
    EXPECT_FALSE(match().canTap);
    EXPECT_TRUE(red().personaggio->body->isKinematic());
    wait(0.6);
    EXPECT_EQ(match().match, 2);
    EXPECT_TRUE(red().IsLadro());
    EXPECT_TRUE(blue().IsGuardia());
    EXPECT_TRUE(isNear(blue().braccio->localRotation() * Vec3::up(), Vec3::up()));
    EXPECT_TRUE(isNear(blue().rendererCappello->node().localPosition(), Vec3(0, 2.65F, 0), 1e-5F));
    EXPECT_EQ(blue().torcia->localScale(), Vec3(1.4F, 1.4F, 1.4F));
    EXPECT_EQ(blue().personaggio->velocitaMassima, blue().velocitaMassimaGuardia);
    EXPECT_EQ(blue().node().position(), blue().posizioneIniziale);
    EXPECT_TRUE(match().canTap);
}

// The score runs 0-3, then 3-3, then 4-3. The lead after leg one and the tie after leg two both
// bring another leg; the lead after leg three ends the game, so the leg number stays at 3.
TEST_F(CopsAndRobbers, OnlyALegAfterTheFirstThatEndsUnequalDecidesTheGame) {
    start(entry());
    give(Giocatore::BLU, 3);
    endLeg();
    EXPECT_EQ(match().match, 2) << "the first leg never decides";
    give(Giocatore::ROSSO, 3);
    endLeg();
    EXPECT_EQ(match().match, 3) << "a tie after the second leg brings a third";
    EXPECT_TRUE(red().IsGuardia());
    give(Giocatore::ROSSO, 1);
    endLeg();
    EXPECT_EQ(match().match, 3);
    EXPECT_TRUE(match().vinto);
    wait(0.3);
    EXPECT_EQ(winnerOnDisplay(), Giocatore::ROSSO);
    EXPECT_EQ(scoreOnDisplay(), (std::array{4, 3}));
}

// Spawn turns count from 1, so 0 means no banknote. With 1 the counts after three spawns are 1, 1,
// 1; with 2 they are 0, 1, 1.
TEST_F(CopsAndRobbers, TheBanknoteComesOnItsDrawnSpawnTurnAndOnlyThen) {
    for (const int turn : {0, 1, 2}) {
        start(entry());
        // Set after the start, so that it replaces whatever the start put there.
        match().quandoEsceLaBanconota = turn;
        std::vector<int> banknotes;
        // A tick drops what it overshoots by, so a turn of five takes a frame or so more than 5 s.
        wait(0.3);
        for (int spawn = 0; spawn < 3; ++spawn) {
            wait(match().sogliaSpawnMoneta + 0.1);
            banknotes.push_back(active(*match().poolBanconote));
        }
        const std::vector<int> expected{turn == 1 ? 1 : 0, turn >= 1 ? 1 : 0, turn >= 1 ? 1 : 0};
        EXPECT_EQ(banknotes, expected) << "banknote on turn " << turn;
        // The banknote takes the place of that turn's coin: three turns give three pieces, with or
        // without it.
        EXPECT_EQ(active(*match().poolMonete) + active(*match().poolBanconote), 3);
    }
}

// With a turn every 2 s, the waits look at 1.9, 2.1 and 6.1 s and find 0, 1 and 3 turns. The third
// turn finds both points taken and adds no coin.
TEST_F(CopsAndRobbers, SpawnTurnsComeEverySoManyTicksAndUseEachPointOnce) {
    start(entry());
    match().sogliaSpawnMoneta = 2;
    match().postiSpawnMoneta.resize(2);
    // Begins the leg again after the threshold and the points have changed, so that the list of
    // used points has two entries; the banknote's turn is set after this call so that the call
    // cannot replace it.
    match().IniziaMatch();
    match().quandoEsceLaBanconota = 0;
    wait(1.9);
    EXPECT_EQ(match().moneteSpawnate, 0);
    wait(0.2);
    EXPECT_EQ(match().moneteSpawnate, 1);
    EXPECT_EQ(active(*match().poolMonete), 1);
    wait(4);
    EXPECT_EQ(match().moneteSpawnate, 3) << "a turn counts even when every point is used";
    EXPECT_EQ(active(*match().poolMonete), 2);
    EXPECT_EQ(match().postiSpawnMonetaOccupati, (std::vector{true, true}));
}

// From 11, the clock shows 10 after 1.05 s, still on the wall, and 9 after 2.05 s, in the middle.
TEST_F(CopsAndRobbers, FromNineSecondsLeftTheClockStandsAtTheMiddleInEveryLater) {
    start(entry());
    const Vec3 onTheWall = match().scrittaSecondi->node().position();
    match().timerMatch = 11;
    wait(1.05);
    EXPECT_EQ(match().scrittaSecondi->text(), "10");
    EXPECT_EQ(match().scrittaSecondi->node().position(), onTheWall);
    wait(1);
    EXPECT_EQ(match().scrittaSecondi->text(), "9");
    EXPECT_EQ(match().scrittaSecondi->node().position(), Vec3::zero());
    // Makes 11.75 s in all: the clock has run out at about 11 s and the next leg has begun, but
    // has not yet ticked, so the full duration is still shown.
    wait(9.7);
    EXPECT_EQ(match().match, 2) << "the clock ran out";
    EXPECT_EQ(match().scrittaSecondi->text(), std::to_string(match().durataPartita));
    EXPECT_EQ(match().scrittaSecondi->node().position(), Vec3::zero());
}

TEST_F(CopsAndRobbers, ACatchFreezesAtOnceAndThePiecesGoASecondLaterButAtOnceOnTime) {
    start(entry());
    const Ref<Node> coin = match().poolMonete->Istanzia({5, 0, 0});
    // The centres are 1.55 apart, 0.05 less than two radii, so the colliders overlap and the
    // physics reports the catch.
    blue().node().setPosition(red().node().position() + Vec3{0, 2 * kCharacterRadius - 0.05F, 0});
    wait(0.1);
    EXPECT_FALSE(match().matchInCorso);
    EXPECT_TRUE(blue().personaggio->body->isKinematic());
    EXPECT_FALSE(blue().personaggio->isEnabled());
    wait(0.8);
    EXPECT_TRUE(coin->isActive());
    wait(0.6);
    EXPECT_FALSE(coin->isActive());
    EXPECT_EQ(match().match, 1) << "the fader is still growing";
    wait(0.6);
    EXPECT_EQ(match().match, 2);
    EXPECT_EQ(scoreOnDisplay(), (std::array{0, 0})) << "a catch scores nothing";

    const Ref<Node> late = match().poolMonete->Istanzia({5, 0, 0});
    match().FineMatch(0);
    wait(0.3);
    EXPECT_FALSE(late->isActive());
}

TEST_F(CopsAndRobbers, ACoinIsWorthOneAndABanknoteThreeToTheThiefAlone) {
    start(entry());
    const Ref<Node> coin = match().poolMonete->Istanzia(blue().node().position());
    const Ref<Node> note = match().poolBanconote->Istanzia(red().node().position());
    wait(0.1);
    EXPECT_EQ(scoreOnDisplay(), (std::array{0, 1}));
    // The coin takes 0.18 s to shrink and may still be active here. Its collider must be off
    // already, or it could be picked up twice.
    EXPECT_FALSE(coin->get<Collider2D>()->isEnabled());
    EXPECT_TRUE(note->isActive()) << "the guard picks nothing up";
    // Within the 0.6 + 0.8 = 1.4 at which a banknote touches a character; its 3 points make 1 + 3
    // = 4.
    note->setPosition(blue().node().position() + Vec3{0.5F, 0, 0});
    wait(0.1);
    EXPECT_EQ(scoreOnDisplay(), (std::array{0, 4}));
    EXPECT_FALSE(match().vinto);
}

// The steps form one sequence, each starting from the state the last one left, so their order
// matters. No frame runs between them, and the handlers must set the speeds at once.
TEST_F(CopsAndRobbers, TheBeamSlowsTheThiefUnlessItStandsInAShadow) {
    start(entry());
    PersonaggioGuardieLadri& thief = blue();
    Node& beam = *red().fascioLuce;
    struct Step {
        const char* what;
        bool begins;
        Node* area;
        float topSpeed;
    };
    Node& shadowA = aShadow();
    Node& shadowB = match().ostacoli.back()->node();
    const std::vector<Step> steps{
        {"into the beam", true, &beam, 4},
        {"into a shadow in the beam", true, &shadowA, 10},
        {"out of the shadow", false, &shadowA, 4},
        {"into a shadow again", true, &shadowA, 10},
        {"into a second shadow", true, &shadowB, 10},
        {"out of one of the two", false, &shadowB, 4},
        {"out of the beam", false, &beam, 10},
    };
    for (const Step& step : steps) {
        if (step.begins)
            thief.onTriggerBegin2D(contactWith(*step.area));
        else
            thief.onTriggerEnd2D(contactWith(*step.area));
        EXPECT_FLOAT_EQ(thief.personaggio->velocitaMassima, step.topSpeed) << step.what;
        // The push keeps its ratio of 80 to the top speed: 10 goes with 800, and 4 with 320.
        EXPECT_FLOAT_EQ(thief.personaggio->velocitaCorsa, step.topSpeed * 80) << step.what;
    }
    red().onTriggerBegin2D(contactWith(*blue().fascioLuce));
    EXPECT_FALSE(red().isColpitoDalFascio) << "a guard ignores beams";
}

// Here the physics finds the contact. The thief stands 4.5 straight ahead of the guard, clear of
// the shadows, or its speed would stay at 10; then it moves 6.5 to the side, out of the beam.
TEST_F(CopsAndRobbers, AThiefStandingInTheGuardsBeamIsLitAndRunsSlowly) {
    start(entry());
    red().personaggio->direzione = Vec2::up();
    blue().node().setPosition({0, -7, 0});
    wait(0.5);
    EXPECT_TRUE(blue().isColpitoDalFascio);
    EXPECT_FLOAT_EQ(blue().personaggio->velocitaMassima, 4);
    blue().node().setPosition({6.5F, -7, 0});
    wait(0.2);
    EXPECT_FALSE(blue().isColpitoDalFascio);
}

TEST_F(CopsAndRobbers, TheRunPushIsHalfAsStrongAgainAtEverySpeed) {
    start(entry());
    Personaggio& thief = *blue().personaggio;
    Body2D& body = *thief.body;
    const float step = 1.F / 60;
    for (const float speed : {0.F, 6.F}) {
        body.setVelocity({speed, 0});
        thief.Corri({1, 0});
        run().step();
        // One step adds the push and then applies the drag. The 1200 is the thief's 800 times one
        // and a half.
        const float expected = (speed + 1200 * step / body.mass()) / (1 + body.drag() * step);
        EXPECT_NEAR(body.velocity().x, expected, 0.02F) << "from " << speed;
    }
}

// Speed is measured as distance over time after 0.4 s of running up, so a push that depended on
// the frame rate would show at 30 or at 144 frames. A lit thief must cover between 3.92 and 6
// units a second.
TEST_F(CopsAndRobbers, APushEveryFrameReachesTheTopSpeedsAtThirtyAndAtAHundredAndFortyFourFrames) {
    for (const int fps : {30, 144}) {
        start(entry(), kTwoPlayers, {.fps = fps});
        for (const bool lit : {false, true}) {
            // Both run sideways along their own ends, clear of every obstacle.
            for (PersonaggioGuardieLadri* character : {&red(), &blue()}) {
                character->node().setPosition(character->posizioneIniziale + Vec3{-5.5F, 0, 0});
                // The second pass must start from rest too, not with the speed left by the first.
                character->personaggio->body->setVelocity({});
            }
            if (lit)
                blue().Scoperto();
            else
                blue().Nascosto();
            const auto frames = [fps](float seconds) { return static_cast<int>(seconds * fps); };
            const auto runFor = [&](int count) {
                for (int frame = 0; frame < count; ++frame) {
                    red().personaggio->Corri(Vec2::right());
                    blue().personaggio->Corri(Vec2::right());
                    run().step();
                }
            };
            runFor(frames(0.4F));
            const Vec3 thiefFrom = blue().node().position();
            const Vec3 guardFrom = red().node().position();
            runFor(frames(0.4F));
            // Only whole frames run: at 144 a second, 0.4 s is cut to 57 frames, or about 0.396 s,
            // and dividing by 0.4 would make the speed look too low.
            const float seconds = static_cast<float>(frames(0.4F)) / static_cast<float>(fps);
            const float thief = distance(blue().node().position(), thiefFrom) / seconds;
            const float guard = distance(red().node().position(), guardFrom) / seconds;
            const float thiefTop = lit ? 10 * 0.4F : 10;
            EXPECT_GE(thief, 0.98F * thiefTop) << fps << " frames a second, lit " << lit;
            EXPECT_LT(thief, 1.5F * thiefTop) << fps << " frames a second, lit " << lit;
            EXPECT_GE(guard, 0.98F * red().velocitaMassimaGuardia) << fps << " frames a second";
            EXPECT_LT(guard, 1.5F * red().velocitaMassimaGuardia) << fps << " frames a second";
        }
    }
}

// The coin at (1, 1) and the banknote at (-1, -1) are equally far from the origin, so the search
// order decides between them.
TEST_F(CopsAndRobbers, TheNearestPieceIsSoughtAmongBanknotesFirstAndANewOneAmongBanknotesAlone) {
    start(entry());
    match().poolMonete->Istanzia({6, 6, 0});
    const Ref<Node> nearCoin = match().poolMonete->Istanzia({1, 1, 0});
    EXPECT_EQ(match().PrendiMonetaPiuVicina({0, 0, 0}), nearCoin);
    const Ref<Node> note = match().poolBanconote->Istanzia({-1, -1, 0});
    EXPECT_EQ(match().PrendiMonetaPiuVicina({0, 0, 0}), note) << "a tie keeps the banknote";
    EXPECT_FALSE(match().PrendiMonetaPiuVicina({2000, 0, 0})) << "nothing at 1000 or farther";
    // Empty although two coins are in play: the piece passed in is left out, and coins are not
    // considered.
    EXPECT_FALSE(match().PrendiNuovaMoneta(note));
    const Ref<Node> other = match().poolBanconote->Istanzia({5, -5, 0});
    EXPECT_EQ(match().PrendiNuovaMoneta(note), other);
    EXPECT_EQ(match().PrendiNuovaMoneta({}), note);
}

// Adds nothing to the fixture; it groups the tests where blue is played by the computer under a
// name of their own.
struct CopsAndRobbersComputer : CopsAndRobbers {};

TEST_F(CopsAndRobbersComputer, TheChasingGuardPushesWithTheMiddleOfItsLevelsStrength) {
    for (const auto& [level, share] :
         {std::pair{Difficolta::Easy, 0.25F}, {Difficolta::Medium, 0.625F}, {Difficolta::Hard, 0.875F}}) {
        start(entry(), level);
        // The computer plays blue, which starts as the thief, so the roles are swapped by hand to
        // make it the guard.
        red().ImpostaPersonaggio(Ruolo::Ladro);
        blue().ImpostaPersonaggio(Ruolo::Guardia);
        blue().insegui = true;
        // Set well above the length of the single step that follows, so that the chase is still on
        // when the direction is read.
        blue().sogliaTimerRandom = 10;
        run().step();
        const Vec2 toRed = (red().node().position() - blue().node().position()).xy().normalized();
        // The length of the direction carries the strength, so it is compared with a scaled vector
        // and not with a unit one.
        EXPECT_TRUE(isNear(blue().direzioneFuga, toRed * share, 1e-4F)) << static_cast<int>(level);
    }
}

// Looks just before and some time after the three seconds: no movement by 2.9 s, and a clear
// change of place by 3.4 s.
TEST_F(CopsAndRobbersComputer, AComputerThatStartsAsGuardStandsForThreeSeconds) {
    start(entry(), Difficolta::Hard);
    blue().ImpostaPersonaggio(Ruolo::Guardia);
    red().ImpostaPersonaggio(Ruolo::Ladro);
    const Vec3 home = blue().node().position();
    wait(2.9);
    EXPECT_TRUE(isNear(blue().node().position(), home, 1e-3F));
    wait(0.5);
    EXPECT_FALSE(isNear(blue().node().position(), home, 0.05F));
}

// Walks the thief through its states in order of urgency: collecting with the guard far off,
// fleeing the beam once lit in the open, and fleeing the guard once it is near. Each change must
// show after one step.
TEST_F(CopsAndRobbersComputer, TheThiefFleesANearGuardCollectsInTheDarkAndLeavesTheBeamSideways) {
    start(entry(), Difficolta::Medium);
    PersonaggioGuardieLadri& thief = blue();
    const Ref<Node> coin = match().poolMonete->Istanzia({-5, 9, 0});
    run().step();
    EXPECT_EQ(thief.stato, PersonaggioGuardieLadri::Stato::RaccoltaMonete);
    EXPECT_EQ(thief.monetaPiuVicina, coin);
    EXPECT_TRUE(
        isNear(thief.direzioneFuga, (coin->position() - thief.node().position()).xy().normalized(), 1e-4F));

    // Both contacts are fed before the step, so the thief decides while lit and covered together.
    thief.onTriggerBegin2D(contactWith(aShadow()));
    thief.onTriggerBegin2D(contactWith(*red().fascioLuce));
    run().step();
    EXPECT_EQ(thief.stato, PersonaggioGuardieLadri::Stato::RaccoltaMonete)
        << "in a shadow it keeps collecting";
    thief.onTriggerEnd2D(contactWith(aShadow()));
    run().step();
    EXPECT_EQ(thief.stato, PersonaggioGuardieLadri::Stato::FugaDalFascio) << "lit in the open, at once";
    const Vec2 r = red().fascioLuce->right().xy().normalized();
    // Either side of the beam will do, so both perpendicular directions are accepted.
    EXPECT_TRUE(isNear(thief.direzioneFuga, r, 1e-4F) || isNear(thief.direzioneFuga, -r, 1e-4F));

    // The beam's contact was never ended by hand, so this also shows that a near guard comes
    // before the beam. The guard stands to the right, and the thief must run left.
    red().node().setPosition(thief.node().position() + Vec3{2.5F, 0, 0});
    run().step();
    EXPECT_EQ(thief.stato, PersonaggioGuardieLadri::Stato::FugaDallaGuardia);
    EXPECT_TRUE(isNear(thief.direzioneFuga, Vec2::left(), 0.01F));
}

}  // namespace
}  // namespace brenvale::cops_and_robbers
