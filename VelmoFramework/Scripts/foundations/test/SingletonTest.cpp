/*
 * Tests two kinds of single instance: one placed in the scene by hand and one made on first
 * request. The tests add rivals, load an empty scene or restart the world, and then ask which
 * object Instance returns.
 */
#include "VelmoFramework/Scripts/foundations/Singleton.h"
#include "VelmoFramework/Scripts/foundations/SingletonIstanziabile.h"
#include "engine/scene/Scenes.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

class Placed : public Singleton<Placed> {};
class OnDemand : public SingletonIstanziabile<OnDemand> {};

class EarlyCaller : public Component {
public:
    // Asks while the scene is still being created, so the lookup can meet an OnDemand whose own
    // creation has not run yet.
    void onCreate() override { OnDemand::Instance(); }
};

void loadEmptyScene() {
    world().scenes().define("Empty", [](Scene&) {});
    world().scenes().load("Empty");
    WorldTest::runFrames(2);
}

using SingletonTest = WorldTest;

TEST_F(SingletonTest, TheFirstKeepsTheInstanceAndItsParentSurvivesSceneLoads) {
    const Ref<Node> parent = makeNode("Managers");
    // The component sits on a child, so outliving a scene load means that the parent must be kept
    // too.
    const Ref<Placed> first = parent->child("First").add<Placed>();
    const Ref<Node> second = makeNode("Second");
    second->add<Placed>();
    runFrames();
    EXPECT_FALSE(second);

    loadEmptyScene();
    EXPECT_TRUE(parent);
    EXPECT_EQ(Placed::Instance().get(), first.get());

    parent->destroy();
    runFrames();
    EXPECT_FALSE(Placed::IsCreato());
    EXPECT_FALSE(Placed::Instance());
    EXPECT_EQ(takeWarnings("Singleton non trovato! Proseguo comunque."), 1);
}

TEST_F(SingletonTest, IsMadeOnceOnFirstUseAndAgainInANewWorld) {
    EXPECT_FALSE(OnDemand::IsCreato());
    const Ref<OnDemand> made = OnDemand::Instance();
    loadEmptyScene();
    EXPECT_EQ(made->node().name(), "OnDemand");
    EXPECT_EQ(OnDemand::Instance().get(), made.get());
    EXPECT_EQ(takeInfos("SINGLETON: OnDemand creato!"), 1);

    // The instance is reached through static calls, so it must not carry over from the old world
    // into the new one.
    restartWorld();
    EXPECT_FALSE(OnDemand::IsCreato());
    EXPECT_TRUE(OnDemand::Instance());
}

TEST_F(SingletonTest, OneFoundBeforeItsCreationIsNotItsOwnDuplicate) {
    Ref<OnDemand> placed;
    build([&](Node& root) {
        root.add<EarlyCaller>();
        placed = root.child("Manager").add<OnDemand>();
    });
    loadEmptyScene();
    ASSERT_TRUE(placed);
    EXPECT_EQ(OnDemand::Instance().get(), placed.get());
}

}  // namespace
}  // namespace brenvale
