/*
 * Plays matches of the traffic game and checks their rules by placing cars and vehicles by hand
 * and then letting time run. A test begins with start or launch, and the fixture's helpers come
 * after it because they look up cars and vehicles in the current match. Tests of hits, bumps and
 * falls then call clearRoad, so that hit, bump and drown alone cause what they measure. The last
 * three cover the stick and the countdown, the computer's driving, and the scrolling with its
 * wrap.
 */
#include "app/shell/Controller.h"
#include "engine/physics2d/Body2D.h"
#include "games/traffic/ControllerTraffico.h"
#include "games/traffic/MacchininaTraffico.h"
#include "games/traffic/OstacoloTraffico.h"
#include "games/traffic/entry.h"
#include "games/traffic/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::traffic {
namespace {

/// Well above the top of the screen, where no car can reach.
constexpr float kParked = -40;

struct Traffic : GameTest<ControllerTraffico> {
    // The tree fills macchinine in the order of kSides, and these two helpers rely on red coming
    // first.
    static MacchininaTraffico& red() { return *match().macchinine.at(0); }
    static MacchininaTraffico& blue() { return *match().macchinine.at(1); }
    static OstacoloTraffico& vehicle(std::size_t index = 0) { return *match().ostacoli.at(index); }

    /// Stops the road and parks every vehicle far away, so that only what a test does reaches the cars.
    static void clearRoad() {
        // Vehicle speeds are shares of this one, so zero holds the parked vehicles where they are
        // put as well as the road.
        match().velocitaCorsa = 0;
        for (const Ref<OstacoloTraffico>& ostacolo : match().ostacoli) {
            const Vec3 place = ostacolo->node().position();
            ostacolo->node().setPosition({kParked, place.y, 0});
        }
    }

    /// Drops a family car onto the front of `car` for a moment, and takes it away again.
    void hit(const MacchininaTraffico& car) {
        OstacoloTraffico& saloon = vehicle();
        saloon.Inizializza(TipoOstacoloTraffico::Macchina);
        const Vec3 at = car.node().position();
        // Half of both lengths would make the two just touch; taking off 0.3 makes them overlap.
        // The saloon goes on the -x side, towards the top of the screen, where the car's front is.
        saloon.node().setPosition(at - Vec3{(kSaloonSize.x + kCarSize.x) / 2 - 0.3F, 0, 0});
        wait(0.05);
        saloon.node().setPosition({kParked, at.y, 0});
        wait(0.02);
    }

    /// Puts blue's car against the front of red's, which bumps both.
    void bump() {
        // An overlap of 0.2 with blue on the -x side, so blue is thrown up the screen and red down
        // it.
        blue().node().setPosition(red().node().position() - Vec3{kCarSize.x - 0.2F, 0, 0});
        wait(0.02);
    }

    /// Puts the car on the sea past the broken edge.
    void drown(const MacchininaTraffico& car) {
        car.myRigidbody->node().setPosition({kBrokenEdge + 2, 0, 0});
        wait(0.02);
    }
};

TEST_F(Traffic, TwoHitsFadeTheBodyAndThickenTheSmokeAndTheThirdExplodesTheCar) {
    start(entry());
    clearRoad();
    MacchininaTraffico& car = red();
    ASSERT_EQ(car.vite, 2);
    EXPECT_EQ(car.meshMacchinina->color(), car.colore);
    EXPECT_EQ(car.particelleFumo->rate(), car.emissioneParticelleFumo.at(3));

    // The smoke's index is the lives left plus one: 3 with both lives, then 2, then 1.
    for (const auto& [lives, share, smoke] : {std::tuple{1, 0.8F, 2}, {0, 0.5F, 1}}) {
        hit(car);
        EXPECT_EQ(car.vite, lives);
        EXPECT_EQ(car.meshMacchinina->color(), (car.colore * share).withAlpha(1));
        EXPECT_EQ(car.particelleFumo->rate(), car.emissioneParticelleFumo.at(smoke));
        EXPECT_EQ(car.particelleFumo->startColor(), car.coloriParticelleFumo.at(smoke));
        EXPECT_FALSE(car.isEsplodendo);
        // Without this wait the next hit would fall within the protection and take no life.
        wait(car.tempoInvincibile);
    }

    // The car has no lives left but still drives; it takes one more hit to explode it, so two
    // lives last for three hits.
    hit(car);
    EXPECT_TRUE(car.isEsplodendo);
    EXPECT_EQ(match().velocitaCorsa, 0);
    EXPECT_FALSE(blue().canMove);
    wait(0.05);
    EXPECT_EQ(car.meshMacchinina->color(), (Color{0.2F, 0.2F, 0.2F, 1}));
    EXPECT_FALSE(winnerOnDisplay());
    wait(1);
    EXPECT_EQ(winnerOnDisplay(), Giocatore::BLU);
}

TEST_F(Traffic, TheProtectionAfterAHitIgnoresTrafficAndWaitsWhileABumpHasTheCar) {
    start(entry());
    clearRoad();
    MacchininaTraffico& car = red();
    hit(car);
    ASSERT_TRUE(car.invincibile);
    hit(car);
    EXPECT_EQ(car.vite, 1);

    bump();
    // The timer must stand still during the throw, so the value read here is compared exactly
    // after 0.8 of the throw.
    const float protectedFor = car.timerInvincibile;
    wait(car.tempoImbizzarrito * 0.8);
    EXPECT_TRUE(car.isImbizzarrito);
    EXPECT_EQ(car.timerInvincibile, protectedFor);
    // The rest of the throw, then a whole protection, which is at least as long as what was left
    // of it.
    wait(car.tempoImbizzarrito * 0.2 + car.tempoInvincibile);
    EXPECT_FALSE(car.invincibile);
    hit(car);
    EXPECT_EQ(car.vite, 0);
}

TEST_F(Traffic, CarsThatTouchAreThrownApartAndAThrownCarIgnoresAnotherBump) {
    start(entry());
    clearRoad();
    bump();
    wait(0.05);
    for (const MacchininaTraffico* car : {&red(), &blue()}) {
        EXPECT_TRUE(car->isImbizzarrito);
        EXPECT_FALSE(car->canTap);
    }
    EXPECT_GT(red().myRigidbody->velocity().x, 0) << "red, below, goes down the screen";
    EXPECT_LT(blue().myRigidbody->velocity().x, 0);

    // A second bump halfway through changes neither the throw's length nor its way.
    wait(red().tempoImbizzarrito / 2 - 0.09);
    bump();
    wait(0.05);
    EXPECT_GT(red().myRigidbody->velocity().x, 0);
    // The waits since the first bump now add up to the throw's length plus 0.07 seconds. A throw
    // begun again by the second bump, near the halfway point, would still be running.
    wait(red().tempoImbizzarrito / 2 + 0.02);
    EXPECT_FALSE(red().isImbizzarrito);
    EXPECT_TRUE(red().canTap);
}

TEST_F(Traffic, AFallingCarCannotExplodeAndAnExplodingCarCannotFall) {
    start(entry());
    clearRoad();
    // With no lives left a hit would explode the car, so only the fall can be what prevents it.
    red().vite = 0;
    drown(red());
    hit(red());
    EXPECT_TRUE(red().isCadendo);
    EXPECT_FALSE(red().isEsplodendo);

    start(entry());
    clearRoad();
    red().vite = 0;
    hit(red());
    drown(red());
    EXPECT_TRUE(red().isEsplodendo);
    EXPECT_FALSE(red().isCadendo);
}

// The first car out decides the match, however long its end takes: an explosion during a fall must not hand
// the win to the car that fell.
TEST_F(Traffic, TheFirstCarToFallOrExplodeLosesWhateverHappensToTheOtherAfterwards) {
    struct Case {
        bool redFallsFirst;
        Giocatore winner;
    };
    // Blue has no lives left in either case, so one hit is enough to put it out. Red falling first
    // gives blue the win; blue exploding first gives it to red.
    for (const Case& expected : {Case{true, Giocatore::BLU}, Case{false, Giocatore::ROSSO}}) {
        start(entry());
        clearRoad();
        blue().vite = 0;
        if (expected.redFallsFirst) {
            drown(red());
            hit(blue());
            EXPECT_FALSE(blue().isEsplodendo);
        } else {
            hit(blue());
            drown(red());
            EXPECT_FALSE(red().isCadendo);
        }
        EXPECT_EQ(match().velocitaCorsa, 0);
        EXPECT_FALSE(red().canMove || blue().canMove);
        // velocitaCaduta counts as seconds here: the banner may take the whole fall, and 2 seconds
        // more.
        ASSERT_TRUE(within(red().velocitaCaduta + 2, [] { return winnerOnDisplay().has_value(); }));
        EXPECT_EQ(winnerOnDisplay(), expected.winner);
        EXPECT_EQ(red().motore->volume(), 0);
        EXPECT_EQ(blue().motore->volume(), 0);
    }
}

TEST_F(Traffic, SticksPushInTheWorldsAxesWhileTheCountdownHoldsTheCarsAndTheScoreIsHidden) {
    launch(entry(), Difficolta::Medium);
    const Vec3 start = red().node().position();
    // Red's end of the screen is the world's +x; a slide towards the screen's right is the world's +y.
    const Vec3 thumb{12, 0, 0};
    fingerDown(1, thumb);
    fingerMove(1, thumb + Vec3{0, 2, 0});
    wait(1);
    EXPECT_EQ(red().node().position(), start);
    EXPECT_FALSE(Controller::Instance()->UI_gruppoPunteggio->node().isActive());
    EXPECT_TRUE(blue().CPU);
    EXPECT_FALSE(red().CPU);

    // The finger has been down since the countdown and sends nothing new, so a stick already held
    // must start to push once the car may move.
    ASSERT_TRUE(within(2, [] { return red().canMove; }));
    wait(0.5);
    EXPECT_GT(red().node().position().y, start.y + 0.5F);
    EXPECT_NEAR(red().node().position().x, start.x, 0.3F);
    EXPECT_GT(red().sterzo, 0.5F);
    EXPECT_GT(dot(red().mesh->up(), Vec3::up()), 0.2F) << "the picture leans to the screen's right";
    EXPECT_EQ(blue().sterzo, 0) << "the computer's car leans only with its stick";
    EXPECT_FLOAT_EQ(blue().motore->pitch(), 1);
}

TEST_F(Traffic, TheComputerFleesTheNearestVehicleAndOtherwiseReaimsAtTheMiddleByItsStrength) {
    for (const Difficolta level : {Difficolta::Easy, Difficolta::Medium, Difficolta::Hard}) {
        start(entry(), level);
        // A strength of 0.75 leaves a quarter of the longest interval, and a strength of 1 leaves
        // none.
        EXPECT_FLOAT_EQ(blue().frequenzaCPU, blue().frequenzaCPUMinima * (1 - match().difficoltaCalcolata));
    }
    clearRoad();
    MacchininaTraffico& car = blue();
    const Vec3 place = car.node().position();

    // The earlier of two vehicles at the same distance wins; one within 5 is fled straight away from.
    vehicle(0).node().setPosition(place + Vec3{-4, 0, 0});
    // Both stand 4 away, so the order in ostacoli decides. Fleeing vehicle 0 means +x; fleeing
    // this one would mean -y.
    vehicle(1).node().setPosition(place + Vec3{0, 4, 0});
    run().step();
    EXPECT_TRUE(isNear(car.direzione, Vec3{1, 0, 0}, 1e-3F));

    // With nothing near, an interval of 0 aims at the middle every other step, and pushes in between.
    clearRoad();
    car.frequenzaCPU = 0;
    car.timerCPU = 0;
    std::vector<float> timers;
    for (int step = 0; step < 4; ++step) {
        run().step();
        timers.push_back(car.timerCPU);
    }
    // A timer equal to the interval does not count as past it: at 0 it first grows by a step, and
    // the next step aims and sets it back to 0.
    EXPECT_EQ(timers, (std::vector{kPhysicsStep, 0.F, kPhysicsStep, 0.F}));
    EXPECT_TRUE(isNear(car.direzione, (-car.node().position()).normalized(), 0.01F));
}

TEST_F(Traffic, TheRoadAndTheTrafficScrollWrapAndComeBackWithANewType) {
    launch(entry());
    OstacoloTraffico& late = vehicle(2);
    EXPECT_FALSE(late.attivo);
    // By the time this vehicle joins, after 2.2 seconds, vehicle 0 with its delay of 0.4 is moving
    // too, which the wrap below needs.
    ASSERT_TRUE(within(late.delay + 0.1, [&late] { return late.attivo; }));
    const Node& road = *match().strada;
    match().strada->setPosition({});
    wait(0.5);
    EXPECT_NEAR(road.position().x, 0.5F * match().velocitaCorsa, 0.3F);

    // Just short of the threshold, so that the single step below carries the road over it; the
    // vehicle is set up likewise.
    match().strada->setPosition({match().sogliaResetStrada - 0.01F, 0, 0});
    OstacoloTraffico& moving = vehicle(0);
    const float lane = moving.node().position().y;
    moving.node().setPosition({match().sogliaResetOstacoli - 0.01F, lane, 0});
    run().step();
    // The threshold is half of kRoadRepeat, so going from plus to minus it shifts the road by one
    // whole repeat.
    EXPECT_NEAR(road.position().x, -match().sogliaResetStrada, 1e-4F);
    EXPECT_EQ(moving.node().position(), (Vec3{match().posizioneCorsiaSinistra->position().x, lane, 0}));
    const std::array shown{moving.oggettoAutobus->isActive(), moving.oggettoMacchina->isActive(),
                           moving.oggettoCamion->isActive()};
    EXPECT_EQ(std::count(shown.begin(), shown.end(), true), 1);
    const std::array speeds{moving.velocitaAutobus, moving.velocitaMacchina, moving.velocitaCamion};
    // The new type is not fixed, so the speed is looked up by it; the array must keep the order of
    // the enum's values.
    EXPECT_EQ(moving.velocita, speeds.at(static_cast<std::size_t>(moving.tipoOstacolo)));
}

}  // namespace
}  // namespace brenvale::traffic
