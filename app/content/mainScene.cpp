/*
 * Builds the node trees of the two scenes in code. The first scene holds nothing but the loading
 * cover; the main scene is put together around one Controller, which the builders fill with
 * references to what they make. The Controller and its ControllerMenu therefore have to exist
 * before the menu, the match screens, the publisher's services and the cover are added.
 */
#include "app/content/mainScene.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/content/CanvasOrder.h"
#include "app/content/Content.h"
#include "app/content/impactBursts.h"
#include "app/content/publisherServices.h"
#include "app/content/screens/screens.h"
#include "app/content/widgets/frame.h"
#include "app/services/OpzioniManager.h"
#include "app/shell/Controller.h"
#include "app/shell/ControllerMenu.h"
#include "app/shell/InizializzaEventSystem.h"
#include "app/shell/PrimissimaScena.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace brenvale {
namespace {

UiRect& canvas(Node& node, int order) {
    return node.add<Canvas>(order)->rect();
}

// The menu reference is set here because later builders follow `controller.controllerMenu` without
// checking it.
Controller& controllers(Scene& scene) {
    Controller& controller = *scene.child("Controller").add<Controller>();
    controller.controllerMenu = scene.child("ControllerMenu").add<ControllerMenu>();
    controller.coloreRosso = Palette::kRed;
    controller.coloreBlu = Palette::kBlue;
    controller.suonoVittoria = controller.node().add<AudioPlayer>(shared::sound::victoryFanfare);
    return controller;
}

void menu(Node& root, Controller& controller, std::span<const Gioco> games) {
    ControllerMenu& menu = *controller.controllerMenu;
    controller.menu = root;
    controller.callbackScenaChiusa.bind(menu, &ControllerMenu::SetSfondoAttivo, true);

    UiRect& list = canvas(root.child("List"), CanvasOrder::kGameList);
    // `canvas` hands back the rect, so the Canvas itself is fetched again from the rect's node.
    menu.canvasScrollView = list.node().get<Canvas>();
    screens::gameList(list, controller, games);

    UiRect& panels = canvas(root.child("Panels"), CanvasOrder::kPanels);
    // The game panel has to come before the difficulty panel, which writes through the
    // `scriptMenuGiocoSelezionato` that the game panel sets.
    screens::gamePanel(panels, controller);
    screens::difficultyPanel(panels, controller);
    screens::optionsPanel(panels, menu);
    screens::suggestionPanel(panels, menu);
    menu.toastUscita =
        widgets::toast(canvas(root.child("Notices"), CanvasOrder::kExitNotice), "Exit notice",
                       StringaTradotta::Di("Press back again to quit", "Premi ancora indietro per uscire"));
}

// The cover is made of decorations, which let touches through, so a bare Graphic on a separate
// node catches them. The menu gets that node, not the cover's.
void cover(UiRect& screen, Controller& controller) {
    controller.loader = screens::loadingCover(screen);
    controller.controllerMenu->intercettatore = screen.child("Input blocker").add<Graphic>()->node();
}

void eventWarmUp(Node& node) {
    node.add<Button>();
    node.add<InizializzaEventSystem>()->bottone = node;
}

}  // namespace

// The cover and its canvas order are the same as in the main scene, but with no Controller here
// the returned node is dropped.
void firstScene(Scene& scene) {
    Node& root = scene.child("PrimissimaScena");
    root.add<PrimissimaScena>();
    screens::loadingCover(canvas(root, CanvasOrder::kCover));
}

void mainScene(Scene& scene, std::span<const Gioco> games) {
    scene.child("AudioManager").add<AudioManager>();
    scene.child("OpzioniManager").add<OpzioniManager>();
    scene.child("VFXManager", impactBursts);
    scene.child("Event warm-up", eventWarmUp);

    Controller& controller = controllers(scene);
    menu(scene.child("Menu"), controller, games);
    screens::countdown(canvas(scene.child("Countdown"), CanvasOrder::kCountdown), controller);
    screens::matchDisplay(canvas(scene.child("Match display"), CanvasOrder::kMatchDisplay), controller);
    publisherServices(scene, controller);
    cover(canvas(scene.child("Cover"), CanvasOrder::kCover), controller);
}

}  // namespace brenvale
