/*
 * Tests a pool that copies a template child and hands the copies out through Istanzia. The fixture
 * builds a turned root with one template and a pool of three. The tests then run frames or seconds
 * until the copies are made, take some, and compare what came back with the slots in oggettiPool.
 */
#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "tests/support/WorldTest.h"

namespace brenvale::VelmoFramework {
namespace {

struct Sonda : Component {
    // The position is recorded inside the enabling call, so a copy activated first and moved
    // afterwards would show its old place here.
    void onEnable() override { posizioneAttivazione = node().position(); }
    void onDisable() override { allaDisattivazione.invoke(); }

    Vec3 posizioneAttivazione;
    Event<> allaDisattivazione;
};

class PoolSystemTest : public WorldTest {
protected:
    PoolSystemTest() {
        build([this](Node& radice) {
            radice.at({10, 0}).turned(90).child("Moneta", [](Node& moneta) { moneta.add<Sonda>(); });
            pool_ = radice.add<PoolSystem>();
            pool_->numeroOggetti = 3;
        });
    }

    void PrendiTutti() {
        // Holds when all three copies are free, since slots are handed out in index order. A
        // failed ASSERT leaves this helper, not the calling test.
        for (int i = 0; i < 3; ++i) ASSERT_EQ(pool_->Istanzia({}), pool_->oggettiPool[i]);
    }

    Ref<PoolSystem> pool_;
};

TEST_F(PoolSystemTest, ACopyIsPlacedBeforeItIsActivated) {
    EXPECT_FALSE(pool_->Istanzia({}));
    runFrames();
    // The template and its three copies.
    EXPECT_EQ(pool_->node().childCount(), 4);
    EXPECT_FALSE(pool_->node().getBelow<Sonda>());

    const Ref<Node> dritta = pool_->Istanzia({1, 2, 3});
    EXPECT_TRUE(isNear(dritta->get<Sonda>()->posizioneAttivazione, {1, 2, 3}));
    EXPECT_EQ(dritta->rotation(), Quat::identity());
    // The root is turned 90, so 90 + 30 gives 120. Without angles, as above, the copy gets the
    // world's identity rotation instead.
    EXPECT_NEAR(pool_->Istanzia({}, {0, 0, 30})->euler().z, 120.f, 1e-3f);
}

TEST_F(PoolSystemTest, ATemplateThatPopsInGivesCopiesOfFullSize) {
    build([this](Node& radice) {
        radice.child("Bolla", [](Node& bolla) {
            const Ref<Transizione> entrata = bolla.scaled(2).add<Transizione>();
            entrata->onEnabled = entrata->animazioneEntrata.SCALA = true;
        });
        pool_ = radice.add<PoolSystem>();
    });
    runFrames();
    const Ref<Node> bolla = pool_->Istanzia({});
    runSeconds(0.5);
    EXPECT_TRUE(isNear(bolla->localScale(), {2, 2, 2}));
}

TEST_F(PoolSystemTest, ReusesTheFirstFreeCopyAndGrowsOnlyWhenAllowed) {
    runFrames();
    PrendiTutti();
    pool_->oggettiPool[1]->setActive(false);
    EXPECT_EQ(pool_->Istanzia({}), pool_->oggettiPool[1]);

    const Ref<Node> quarta = pool_->Istanzia({});
    EXPECT_EQ(pool_->numeroOggetti, 4);
    EXPECT_EQ(quarta, pool_->oggettiPool.back());
    pool_->canExpand = false;
    EXPECT_FALSE(pool_->Istanzia({}));
    pool_->DisattivaTutti();
    PrendiTutti();
}

TEST_F(PoolSystemTest, SpreadsItsWorkOverRealTimeAndThenCallsBack) {
    std::string ordine;
    pool_->onStart = false;
    pool_->delay = 0.5f;
    pool_->tempoYieldCiclo = 0.1f;
    pool_->callbackInizializzazione.bind([&] { ordine += "evento "; });
    Time::setScale(0);
    pool_->Inizializza([&] { ordine += "funzione"; });

    // Copies come at about 0.5 and 0.6 s, so two exist at 0.65; the third, near 0.7, is in before
    // 0.9. Until the filling ends Istanzia gives nothing, even with two copies made.
    runSeconds(0.65);
    EXPECT_EQ(pool_->oggettiPool.size(), 2u);
    EXPECT_FALSE(pool_->Istanzia({}));
    runSeconds(0.25);
    EXPECT_EQ(ordine, "evento funzione");
    PrendiTutti();
}

TEST_F(PoolSystemTest, BearsASecondStartAndADestroyedCopy) {
    runFrames();
    pool_->Inizializza();
    EXPECT_EQ(pool_->node().childCount(), 4);
    pool_->oggettiPool[0]->destroy();
    runFrames();
    EXPECT_EQ(pool_->Istanzia({}), pool_->oggettiPool[1]);
    pool_->DisattivaTutti();
}

TEST_F(PoolSystemTest, MayGrowWhileItsCopiesAreTakenBack) {
    runFrames();
    PrendiTutti();
    pool_->oggettiPool[0]->get<Sonda>()->allaDisattivazione.bind(pool_, [pool = pool_] {
        for (int i = 0; i < 8; ++i) pool->Istanzia({});
    });
    pool_->DisattivaTutti();
    // One of the eight calls reuses copy 0, just turned off, and seven add copies: 3 + 7 = 10.
    EXPECT_EQ(pool_->numeroOggetti, 10);
    EXPECT_FALSE(pool_->oggettiPool[2]->isActive());
    pool_->canExpand = false;
}

}  // namespace
}  // namespace brenvale::VelmoFramework
