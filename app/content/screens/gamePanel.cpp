/*
 * Builds the panel for the game that was picked: its picture over a halo and a mirrored backdrop,
 * title, description, and buttons for two players, the computer, the tutorial and going back.
 * Pictures and texts are left empty here, and MenuGiocoSelezionato keeps references to them, so
 * one panel can serve all games. It registers itself with the Controller and its menu, on which
 * the difficulty panel relies.
 */
#include "VelmoFramework/Scripts/interface/Bottone.h"
#include "app/content/Content.h"
#include "app/content/NodeNames.h"
#include "app/content/screens/screens.h"
#include "app/content/screens/stage.h"
#include "app/content/widgets/button.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/picture.h"
#include "app/shell/Controller.h"
#include "app/shell/ControllerMenu.h"
#include "app/shell/MenuGiocoSelezionato.h"
#include "engine/animation/ClipPlayer.h"

namespace brenvale::screens {
namespace {

using namespace widgets;

constexpr float kPictureSide = 680;
constexpr float kMirrorSide = 1600;

/// The game's picture floats in a halo, before its mirror image, which is blown up into a faint backdrop.
void banner(UiRect& stage, MenuGiocoSelezionato& panel) {
    UiRect& mirror = stage.child("Mirror").pin(Anchor::kCenter, {}, {kMirrorSide, kMirrorSide});
    // The negative x scale does the mirroring; the picture itself needs no second version.
    mirror.node().scaled({-1, 1, 1});
    // Black at 6 percent opacity turns whatever picture is set into a faint shadow of its shape.
    panel.immagineBannerMirror = decoration(mirror, {}, Color::black().withAlpha(0.06F));
    decoration(stage.child("Halo").pin(Anchor::kCenter, {}, {760, 760}), shared::art::disc,
               Color::white().withAlpha(0.24F));

    UiRect& picture = stage.child("Banner").pin(Anchor::kCenter, {}, {kPictureSide, kPictureSide});
    panel.immagineBanner = decoration(picture, {});
    Clip sway("Sway", 4);
    // One sway lasts four seconds, from -2 to 2 and back. The first and last keys are equal, so
    // the loop closes without a jump.
    sway.looping().turn(picture.node(), {{0, -2}, {2, 2}, {4, -2}});
    picture.add<ClipPlayer>()->add(std::move(sway)).playsOnEnable = true;
}

void texts(UiRect& sheet, MenuGiocoSelezionato& panel) {
    UiRect& title = sheet.child("Title").pin(Anchor::kTop, {0, -115}, {960, 150});
    UiRect& description = sheet.child("Description").pin(Anchor::kTop, {0, -345}, {920, 290});
    label(title, {}, 116);
    paragraph(description, {}, 54, lerp(Palette::kInk, Palette::kCream, 0.15F));
    // `label` and `paragraph` attach the Traduzione_UI that is fetched here, so they have to run
    // first.
    panel.scrittaTitolo = title.node().get<Traduzione_UI>();
    panel.scrittaDescrizione = description.node().get<Traduzione_UI>();
}

void buttons(const Stage& stage, MenuGiocoSelezionato& panel) {
    chunkyButton(stage.buttonRow(NodeNames::kTwoPlayers, 1),
                 StringaTradotta::Di("Two players", "Due giocatori"), Palette::kSun,
                 callback(panel, &MenuGiocoSelezionato::PremiPulsanteVSHuman), shared::art::iconPair);
    chunkyButton(stage.buttonRow(NodeNames::kVersusComputer, 0),
                 StringaTradotta::Di("Play the computer", "Sfida il computer"), Palette::kSea,
                 callback(panel, &MenuGiocoSelezionato::PremiPulsanteVSCPU), shared::art::iconComputer);
    stage.addBackButton(callback(panel, &MenuInterfaccia::Chiudi));
    // Pinned to the picture's backdrop rather than to a button row. The panel keeps the whole
    // node, so that switching it takes the icon along.
    panel.pulsanteTutorial =
        roundButton(stage.backdrop.rect(), "Tutorial", Anchor::kTopRight, {-112, -110},
                    shared::art::iconTutorial, callback(panel, &MenuGiocoSelezionato::ApriTutorial))
            .node();
}

}  // namespace

void gamePanel(UiRect& canvas, Controller& controller) {
    UiRect& rect = canvas.child("Game panel");
    const Stage stage(rect);
    MenuGiocoSelezionato& panel = *rect.add<MenuGiocoSelezionato>();
    panel.immagineMaschera = stage.backdrop;
    banner(stage.backdrop.rect(), panel);
    texts(stage.sheet, panel);
    buttons(stage, panel);
    // Has to be set before `difficultyPanel` runs, which follows this reference to link the two
    // panels.
    controller.scriptMenuGiocoSelezionato = panel;
    controller.controllerMenu->menuGiocoSelezionato = panel;
}

}  // namespace brenvale::screens
