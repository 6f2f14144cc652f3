/*
 * Tests helpers that act on live objects: delayed calls, searches, stopping a physics body,
 * loading scenes, querying installed packages and counting event listeners. Much of this takes
 * effect only when frames run, so tests act, advance the world and then look at the result. A
 * shared counter, raised by one callback, shows how many times something was really called.
 */
#include "VelmoFramework/Scripts/foundations/CaricatoreSceneAsync.h"
#include "VelmoFramework/Scripts/foundations/EventoWrapped.h"
#include "VelmoFramework/Scripts/foundations/Fisica.h"
#include "VelmoFramework/Scripts/foundations/Oggetti.h"
#include "VelmoFramework/Scripts/foundations/Piattaforma.h"
#include "engine/physics3d/Body3D.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Application.h"
#include "tests/support/WorldTest.h"

namespace brenvale::VelmoFramework {
namespace {

// Has no behaviour of its own: it serves as the owner of delayed calls and loads, and as the type
// to search for.
struct Chiamante : Component {};

class OggettiTest : public WorldTest {
protected:
    OggettiTest() {
        world().scenes().define("Gioco", [](Scene& scena) { scena.child("Menu"); });
    }

    // Menu exists only inside the scene Gioco, so finding it means that the scene is active.
    static bool IsMenuAperto() { return static_cast<bool>(world().findNode("Menu")); }

    Ref<Chiamante> chiamante_ = makeNode("Chiamante").add<Chiamante>();
    int chiamate_ = 0;
    Action conta_ = [this] { ++chiamate_; };
};

TEST_F(OggettiTest, InvokeNextFrameRunsOnceUnlessItsNodeIsHidden) {
    InvokeNextFrame(chiamante_, conta_);
    EXPECT_EQ(chiamate_, 0);
    runFrames();
    EXPECT_EQ(chiamate_, 1);
    // The node is hidden after the request but before the frame in which it would run, so the call
    // never happens.
    InvokeNextFrame(chiamante_, conta_);
    SetActiveSeNecessario(chiamante_->node(), false);
    runFrames(3);
    EXPECT_EQ(chiamate_, 1);
}

TEST_F(OggettiTest, SearchesIncludeHiddenChildrenUntilTheyAreDestroyed) {
    Node& padre = chiamante_->node();
    padre.child("Vuoto");
    const Ref<Chiamante> nascosto = padre.child("Nascosto").hidden().add<Chiamante>();
    // A child without the component keeps its place as a null entry, so the results line up with
    // the list of children.
    EXPECT_EQ(GetComponentInArray<Chiamante>(PrendiChildren(padre)),
              (std::vector<Ref<Chiamante>>{nullptr, nascosto}));
    EXPECT_EQ(FindObjectsOfTypeAll<Chiamante>(), (std::vector{chiamante_, nascosto}));
    DestroyChildren(padre);
    runFrames();
    EXPECT_EQ(padre.childCount(), 0);
}

TEST_F(OggettiTest, BloccaDoesOnlyWhatItIsAsked) {
    const Ref<Body3D> corpo = makeNode("Palla").turned(30).add<Body3D>();
    corpo->setVelocity({1, 2, 3}).setAngularVelocity({4, 5, 6});
    // Only the linear velocity is cleared here. The rotation changes only when the last argument
    // asks for it, as in the second call.
    Blocca(corpo, true, false);
    EXPECT_EQ(corpo->velocity(), Vec3::zero());
    EXPECT_EQ(corpo->angularVelocity(), (Vec3{4, 5, 6}));
    EXPECT_NE(corpo->node().rotation(), Quat::identity());
    Blocca(corpo, false, true, true);
    EXPECT_EQ(corpo->angularVelocity(), Vec3::zero());
    EXPECT_EQ(corpo->node().rotation(), Quat::identity());
}

// Activating before the load has finished runs the failure callback and not the success one. Once
// loaded, the scene waits until AttivaScena is called again.
TEST_F(OggettiTest, ALoadedSceneWaitsForAttivaScena) {
    std::vector<float> progressi;
    const auto caricatore =
        CaricaScenaAsync("Gioco", chiamante_, false, false, conta_, [&](float p) { progressi.push_back(p); });
    bool fallito = false;
    caricatore->AttivaScena(conta_, [&] { fallito = true; });
    EXPECT_TRUE(fallito);
    EXPECT_EQ(takeInfos("Scene Loader: scena non ancora caricata!"), 1);

    runFrames(10);
    EXPECT_TRUE(caricatore->ScenaCaricata());
    EXPECT_EQ(progressi, (std::vector{0.f, 0.f}));
    EXPECT_FALSE(IsMenuAperto());
    caricatore->AttivaScena(conta_);
    runFrames();
    EXPECT_TRUE(IsMenuAperto());
    // The load is not additive, so activating it removes the caller's own node. The count of 2 is
    // one call for the finished load and one for the activation.
    EXPECT_FALSE(chiamante_);
    EXPECT_EQ(chiamate_, 2);
}

// With both flags true the scene opens without AttivaScena and the caller survives. Unloading it a
// second time only warns.
TEST_F(OggettiTest, AnAdditiveSceneActivatesByItselfAndUnloads) {
    CaricaScenaAsync("Gioco", chiamante_, true, true);
    runFrames(3);
    EXPECT_TRUE(IsMenuAperto() && chiamante_);
    UnloadScena("Gioco");
    runFrames();
    EXPECT_FALSE(IsMenuAperto());
    UnloadScena("Gioco");
    EXPECT_EQ(takeWarnings("SceneManager: non posso eliminare una scena non caricata!"), 1);
}

TEST_F(OggettiTest, AnUnknownSceneNeverReportsLoaded) {
    const auto caricatore = CaricaScenaAsync("Altrove", chiamante_, true, false, conta_);
    runFrames(5);
    EXPECT_EQ(takeErrors("Altrove"), 1);
    EXPECT_FALSE(caricatore->ScenaCaricata());
    EXPECT_EQ(chiamate_, 0);
}

// An exception from the platform query is caught, logged as information and treated as not
// installed.
TEST_F(OggettiTest, AFailedPackageQueryMeansNotInstalled) {
    Application::device().isPackageInstalled = [](const std::string& nome) {
        if (nome == "guasto") throw std::runtime_error("no package manager");
        return nome == "presente";
    };
    EXPECT_TRUE(ControllaSeAppInstallata("presente", false));
    EXPECT_FALSE(ControllaSeAppInstallata("assente", true));
    EXPECT_FALSE(ControllaSeAppInstallata("guasto", true));
    EXPECT_EQ(takeInfos("no package manager"), 1);
}

TEST_F(OggettiTest, EventoWrappedCountsOnlyRealRemovals) {
    EventoWrapped evento;
    evento.evento.bind(conta_).bind(conta_);
    // The same action is registered three times and runs three times: listeners bound on the inner
    // event count as persistent, this one as runtime.
    const ListenerId aggiunto = evento.AddRuntimeListener(conta_);
    evento.Invoke();
    EXPECT_EQ(chiamate_, 3);
    EXPECT_EQ(evento.GetPersistentEventCount(), 2);
    EXPECT_EQ(evento.GetEventCount(), 3);

    evento.RemoveRuntimeListener(aggiunto);
    // The second removal finds nothing and must not lower the count below 0. The next Invoke runs
    // the two persistent listeners, taking the total from 3 to 5.
    evento.RemoveRuntimeListener(aggiunto);
    EXPECT_EQ(evento.GetRuntimeEventCount(), 0);
    evento.Invoke();
    EXPECT_EQ(chiamate_, 5);
}

}  // namespace
}  // namespace brenvale::VelmoFramework
