/*
 * Plays real matches and checks the rules of the game: which note a press takes, what a miss or a
 * lost note costs, how notes thicken, how a song is judged, how the computer plays and whether
 * notes arrive on the beat. The fixture reaches into the running match, so a test can silence the
 * automatic notes, release its own and count them. Each test starts its own match, and the waits
 * are tied to the game's timings.
 */
#include <cmath>

#include "app/shell/Controller.h"
#include "games/dance/ControllerDiscoDance.h"
#include "games/dance/entry.h"
#include "games/dance/layout.h"
#include "tests/match/MatchTest.h"

namespace brenvale::dance {

namespace {

struct Dance : GameTest<ControllerDiscoDance> {
    static Altoparlante& left() { return *match().altoparlanteSinistra; }
    static Vec3 leftPad(Giocatore side) { return match().Ballerino(side).pedanaSinistra->node().position(); }
    // Looks at the first tomato of the pool alone, which is enough for a test that expects at most
    // one.
    static bool isTomatoFlying(Giocatore side) {
        return match().Ballerino(side).poolPomodori->oggettiPool[0]->isActive();
    }

    /// Leaves the releasing of notes to the test.
    static void silence() { match().timerSpawnNote = -1000; }

    /// Counts the notes that the speakers have sent red, and clears the floor.
    static int sweep() {
        int flying = 0;
        for (const auto& speaker : {match().altoparlanteSinistra, match().altoparlanteDestra}) {
            for (const auto& note : speaker->noteRosse) flying += note->attivo ? 1 : 0;
            for (const auto& note : speaker->noteRosse) note->Disattiva();
            for (const auto& note : speaker->noteBlu) note->Disattiva();
        }
        return flying;
    }
};

TEST_F(Dance, APressCatchesTheFurthestNoteOfItsOwnLaneAndOtherwiseCostsAPoint) {
    start(entry());
    silence();
    // With the speed limits cleared, the notes stay where the test puts them.
    match().limitiVelocitaNote = {};
    left().CreaNota();
    left().CreaNota();
    for (const Giocatore side : {Giocatore::ROSSO, Giocatore::BLU}) {
        const Note& notes = IsRosso(side) ? left().noteRosse : left().noteBlu;
        const Vec3 pad = leftPad(side);
        // The pad is at 7.2, so the notes lie at 6.84 and 7.92, both within the catch radius of 1.
        // The second is further from the pad but further along, so taking the nearest note would
        // fail here.
        notes[0]->node().setPosition({pad.x, pad.y * 0.95F});
        notes[1]->node().setPosition({pad.x, pad.y * 1.1F});
        wait(0.2);
        EXPECT_NEAR(notes[0]->node().worldScale().x, 1, 0.01);
        tap(pad);
        EXPECT_TRUE(notes[0]->attivo);
        EXPECT_FALSE(notes[1]->attivo);
        EXPECT_EQ(match().GetPunteggioGiocatore(side), 1);
        EXPECT_FALSE(isTomatoFlying(side));

        // The other lane is empty, as only the left speaker released notes. The press is a miss
        // and takes back the point just won, although a note still lies in range of the left pad.
        tap({-pad.x, pad.y});
        EXPECT_TRUE(isTomatoFlying(side));
        EXPECT_EQ(match().GetPunteggioGiocatore(side), 0);
        EXPECT_TRUE(notes[0]->attivo);
    }
}

TEST_F(Dance, ALostNoteShakesThePadItPassedAndEarnsATomatoButCostsNothing) {
    start(entry());
    silence();
    // Starting above zero lets a wrongly deducted point show.
    match().punteggioRosso = 3;
    left().CreaNota();
    wait(match().coordinataNotaPersa / match().velocitaNote + 0.1);
    EXPECT_EQ(sweep(), 0);
    for (const Giocatore side : {Giocatore::ROSSO, Giocatore::BLU}) {
        EXPECT_TRUE(isTomatoFlying(side));
        EXPECT_FALSE(match().Ballerino(side).pedanaSinistra->shaker->listaOneShot.empty());
        EXPECT_TRUE(match().Ballerino(side).pedanaDestra->shaker->listaOneShot.empty());
    }
    wait(0.4);
    EXPECT_EQ(match().giocatoreRosso->animatorBallerino->currentState(), "Flinch");
    // A flinch lasts one beat, about 0.47 s, so one that was under way at the last check is over
    // by now.
    wait(0.6);
    EXPECT_EQ(match().giocatoreRosso->animatorBallerino->currentState(), "Dance");
    EXPECT_EQ(match().punteggioRosso, 3);
}

TEST_F(Dance, TheNotesThickenWithTheTempo) {
    struct Case {
        float tempo;
        double notesABeat;
        int mostAtOnce;
    };
    start(entry());
    constexpr int kBeats = 2000;
    // The first two tempos stand on either side of the step from half a note a beat to one.
    for (const Case each : {Case{0.19F, 0.5, 1}, Case{0.2F, 1, 1}, Case{0.4F, 1.1, 2}, Case{0.6F, 1.4, 2}}) {
        match().ImpostaRitmo(each.tempo);
        double total = 0;
        int most = 0;
        for (int beat = 0; beat < kBeats; ++beat) {
            match().CreaNota();
            // Sweeping after each release returns the notes at once; otherwise the pool of six
            // would run dry long before 2000 beats.
            const int released = sweep();
            total += released;
            most = std::max(most, released);
        }
        // Over 2000 beats the mean of a one-in-two draw has a standard error of about 0.011, so
        // the tolerance allows some four of them.
        EXPECT_NEAR(total / kBeats, each.notesABeat, 0.045) << each.tempo;
        EXPECT_EQ(most, each.mostAtOnce) << each.tempo;
    }
}

TEST_F(Dance, ATieReplaysTheSongAndTheScoresAfterTheJudgingDecide) {
    start(entry());
    match().ImpostaRitmo(1);
    match().musica->stop();
    wait(2.2);
    EXPECT_TRUE(match().musica->isPlaying());
    EXPECT_EQ(match().ritmo, 1);

    match().Punto(Giocatore::ROSSO);
    match().musica->stop();
    wait(1);
    // Red leads 1 to 0 when the song stops. If this press cost nothing, blue's point would level
    // the score, and a tie replays the song instead of ending the match.
    tap(leftPad(Giocatore::ROSSO));
    match().Punto(Giocatore::BLU);
    EXPECT_FALSE(Controller::Instance()->vinto);
    wait(1.1);
    EXPECT_TRUE(Controller::Instance()->vinto);
    // The match is decided, so a press on an empty pad must no longer cost blue its point.
    tap(leftPad(Giocatore::BLU));
    EXPECT_EQ(match().punteggioBlu, 1);
}

TEST_F(Dance, TheComputerGetsOneChanceAtEachNoteAndFingersCannotSpoilIt) {
    start(entry(), Difficolta::Hard);
    silence();
    left().CreaNota();
    // The note comes into range one unit before the pad and uses up its chance while the
    // difficulty is 0. Raising it to 1 with the note still over the pad must not bring a second
    // draw.
    match().ImpostaDifficolta(0);
    wait(kPadY / match().velocitaNote);
    match().ImpostaDifficolta(1);
    wait(1);
    EXPECT_EQ(match().punteggioBlu, 0);

    left().CreaNota();
    wait(1.5);
    // Blue is the computer here. If the finger counted, this press would find no note and take
    // away the point.
    tap(leftPad(Giocatore::BLU));
    EXPECT_EQ(match().punteggioBlu, 1);
}

TEST_F(Dance, NotesReachThePadsOnTheSongsBeatAtAnyFrameRate) {
    for (const int fps : {30, 60, 120}) {
        RunSettings settings;
        settings.fps = fps;
        start(entry(), kTwoPlayers, settings);
        const double frame = 1.0 / fps;
        int arrivals = 0;
        while (match().musica->isPlaying()) {
            for (const auto& note : left().noteRosse) {
                if (!note->attivo || note->node().position().y > -kPadY) continue;
                // The remainder is the signed distance to the nearest beat, so early and late
                // arrivals are judged alike. The allowance is about 0.087 s at 30 frames a second
                // and 0.037 s at 120.
                ASSERT_LT(std::abs(std::remainder(match().musica->time(), kBeat)), 0.02 + 2 * frame) << fps;
                // Taken off at once, so that the same note is not counted again on the next pass.
                note->Disattiva();
                ++arrivals;
            }
            wait(frame / 2);
        }
        // Without this the test would pass even if no note ever arrived.
        EXPECT_GT(arrivals, 50);
    }
}

}  // namespace

}  // namespace brenvale::dance
