/*
 * Builds the panel on which a slider from 0 to 1 sets the computer's strength: easy at 0, medium
 * at 0.5, hard at 1. The code here only supplies the colours, target rotations, opacity curves and
 * images; MenuSelettoreDifficolta receives the slider's events and works with them. The panel
 * starts at medium, and it is linked to the game panel, which must have been built already.
 */
#include "VelmoFramework/Scripts/motion/Scala.h"
#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "app/content/Content.h"
#include "app/content/NodeNames.h"
#include "app/content/screens/robotFace.h"
#include "app/content/screens/screens.h"
#include "app/content/screens/stage.h"
#include "app/content/widgets/button.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/picture.h"
#include "app/content/widgets/slider.h"
#include "app/shell/Controller.h"
#include "app/shell/ControllerMenu.h"
#include "app/shell/MenuGiocoSelezionato.h"
#include "app/shell/MenuSelettoreDifficolta.h"

namespace brenvale::screens {
namespace {

using namespace widgets;
using Panel = MenuSelettoreDifficolta;

// Must run before `levelSlider`, which takes its first colour from `coloreNormal`.
void colours(Panel& panel) {
    panel.coloreEasy = Palette::kLeaf;
    panel.coloreNormal = Palette::kSun;
    panel.coloreHard = Palette::kPlum;
    panel.curvaCambioDiColore = CurvaAnimazione::Smooth();
}

void gear(UiRect& stage, Panel& panel) {
    Image& wheel = picture(stage, shared::art::gear, Anchor::kCenter, {}, 2.05F);
    panel.immaginiDaColorareScure.emplace_back(wheel);
    panel.rotazioneRullo = wheel.node();
    // These two nodes show nothing; they only hold a rotation for the wheel to be compared with or
    // turned to. Upright, halfway between 75 and -75, belongs to medium.
    panel.rotazioneRulloEasy = stage.node().child("Gear when easy").turned(75);
    panel.rotazioneRulloHard = stage.node().child("Gear when hard").turned(-75);
}

/// The three share one place: each has faded out where the next level is chosen.
void levelNames(UiRect& sheet, Panel& panel) {
    const auto name = [&sheet](const char* english, const char* italian) -> UiText& {
        return label(sheet.child(english).pin(Anchor::kTop, {0, -255}, {900, 200}),
                     StringaTradotta::Di(english, italian), 160);
    };
    label(sheet.child("Title").pin(Anchor::kTop, {0, -105}, {900, 90}),
          StringaTradotta::Di("How good is the computer?", "Quanto è forte il computer?"), 60,
          lerp(Palette::kInk, Palette::kCream, 0.25F));
    panel.scritta_Easy = name("Easy", "Facile");
    panel.scritta_Normale = name("Medium", "Medio");
    panel.scritta_Hard = name("Hard", "Difficile");
    // Keys pair a slider position with an opacity. Easy is gone at 0.33, just where Medium begins
    // to appear; Medium is full from 0.43 to 0.56 and gone at 0.66, where Hard begins. At 0.5 only
    // Medium shows. Moving one key without its neighbour would make two names overlap or leave a
    // gap.
    panel.curvaTrasparenzaEasy = {{0.23F, 1}, {0.33F, 0}};
    panel.curvaTrasparenzaNormal = {{0.33F, 0}, {0.43F, 1}, {0.56F, 1}, {0.66F, 0}};
    panel.curvaTrasparenzaHard = {{0.66F, 0}, {0.76F, 1}};
}

// Called before the slider adds its own parts, so the dots lie beneath the fill and the knob.
void stops(UiRect& slider) {
    UiRect& row = slider.child("Stops").alongBottom(0, -14, 60);
    for (const float x : {0.F, 0.5F, 1.F})
        picture(row, shared::art::dot, {x, 0}, {}, 1).setColor(Palette::kInk.withAlpha(0.35F));
}

void levelSlider(UiRect& sheet, Panel& panel) {
    UiRect& rect = sheet.child(NodeNames::kDifficultySlider).pin(Anchor::kTop, {0, -500}, {880, 180});
    stops(rect);
    const SliderParts parts = slider(rect, panel.coloreNormal);
    parts.knob.rect().setSize({170, 170});
    // Set without raising `onChange`, so building the panel does not count as a choice by the
    // player.
    parts.slider.setValueSilently(0.5F);
    parts.slider.onChange.bind(panel, &Panel::OnSliderChanged);
    parts.slider.onPress.bind(panel, &Panel::SliderPremuto);
    parts.slider.onRelease.bind(panel, &Panel::SliderLasciato);
    panel.slider = parts.slider;
    panel.velocitaLerp = 12;
    // Appended, because `difficultyPanel` has already put the backdrop into this list. The wheel
    // is in a list of its own for the darker shade.
    panel.immaginiDaColorare.insert(panel.immaginiDaColorare.end(), {parts.fill, parts.knob});
    panel.scriptScalaCursore = parts.knob.rect().add<Scala>();
    panel.scriptScalaCursore->velocita = 1;
    panel.scriptScalaCursore->isPlaying = true;
}

}  // namespace

void difficultyPanel(UiRect& canvas, Controller& controller) {
    UiRect& rect = canvas.child("Difficulty panel");
    const Stage stage(rect);
    Panel& panel = *rect.add<Panel>();
    colours(panel);
    panel.immaginiDaColorare.emplace_back(stage.backdrop);
    gear(stage.backdrop.rect(), panel);
    panel.animazioneViso = robotFace(stage.backdrop.rect());
    levelNames(stage.sheet, panel);
    levelSlider(stage.sheet, panel);
    chunkyButton(stage.buttonRow(NodeNames::kPlay, 0), StringaTradotta::Di("Play!", "Gioca!"), Palette::kSea,
                 callback(panel, &Panel::PremiPlay));
    stage.addBackButton(callback(panel, &MenuInterfaccia::Chiudi));

    panel.menuGiocoSelezionato = controller.scriptMenuGiocoSelezionato;
    // Followed unchecked, so `gamePanel` must have set it.
    controller.scriptMenuGiocoSelezionato->menuSelettoreDifficolta = panel;
    controller.controllerMenu->menuSelettoreDifficolta = panel;
}

}  // namespace brenvale::screens
