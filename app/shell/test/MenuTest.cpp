/*
 * Drives the menu as a player does, by taps, drags, typing and the back key, and checks what shows
 * and which panel is recorded as open. tap() and back() wait 0.4 s, so the checks that follow see
 * panels at rest. The tests of saved options open the app twice on one data folder, since the
 * second run shows what was really stored.
 */
#include "VelmoFramework/Scripts/foundations/SaveManager.h"
#include "VelmoFramework/Scripts/interface/Bottone.h"
#include "app/services/OpzioniManager.h"
#include "app/shell/MenuGiocoSelezionato.h"
#include "app/shell/MenuOpzioni.h"
#include "app/shell/MenuSelettoreDifficolta.h"
#include "app/shell/MenuSuggestion.h"
#include "app/shell/ScrittaScherzosa.h"
#include "app/shell/ScrollViewAutoHide.h"
#include "app/shell/test/ShellTest.h"
#include "engine/audio/Audio.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/Application.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

namespace brenvale {
namespace {

using Menu = ShellTest;

TEST_F(Menu, TheBackKeyWalksOutOfThePanelsAndQuitsOnlyWhileTheNoticeShows) {
    open();
    tap(NodeNames::card("1"));
    tap(NodeNames::kVersusComputer);
    EXPECT_TRUE(shows("Medium"));
    back();
    EXPECT_TRUE(shows("Two players") && shows("Game 1"));
    // With the flag off the key must leave the panel open.
    menu().menuAperto->canUseBackButton = false;
    back();
    EXPECT_EQ(menu().tipoMenuAperto, TipoMenu::GiocoSelezionato);
    menu().menuAperto->canUseBackButton = true;
    back();
    EXPECT_TRUE(shows("Game 0"));

    // The first press brings up the notice, which is gone after 3 s, so the second press only
    // shows it again. The third comes while it is up and quits.
    back();
    wait(3);
    back();
    EXPECT_FALSE(Application::quitRequested());
    back();
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(Menu, TwoFingersOnTwoButtonsStartOneThing) {
    open();
    tap(NodeNames::card("0"));
    // Both fingers are down before either lifts. The first to lift starts a match for two, and the
    // second, lifting over the other button, must not turn the computer on.
    InputQueue::fingerDown(1, boundsOf(NodeNames::kTwoPlayers).center());
    InputQueue::fingerDown(2, boundsOf(NodeNames::kVersusComputer).center());
    wait(0.1);
    InputQueue::fingerUp(1);
    wait(0.1);
    InputQueue::fingerUp(2);
    wait(1);
    EXPECT_EQ(AppRun::screen(), AppScreen::Match);
    EXPECT_FALSE(app().CPU);
}

TEST_F(Menu, ADragScrollsTheListAndShowsTheBarButOpensNoCard) {
    open();
    const Vec2 start = boundsOf(NodeNames::card("2")).center();
    // Read before the drag, while the bar is still out of view.
    const float hiddenX = boundsOf("Scroll bar").x;
    InputQueue::fingerDown(1, start);
    // Thirty steps of 5, one frame each, so the finger ends 145 above its start.
    for (float y = 0; y < 150; y += 5) {
        InputQueue::fingerMove(1, start + Vec2{0, y});
        run->step();
    }
    InputQueue::fingerUp(1);
    wait(0.3);
    // More than the finger's 145, so the list must have coasted on after the release.
    EXPECT_GT(boundsOf(NodeNames::card("2")).center().y, start.y + 150);
    EXPECT_LT(boundsOf("Scroll bar").x, hiddenX - 10);
    // Long enough for the list to come to rest, then for the bar's delay of 1 s and its slide of
    // 0.5 s.
    wait(6);
    EXPECT_EQ(menu().tipoMenuAperto, TipoMenu::ScrollView);
    EXPECT_NEAR(boundsOf("Scroll bar").x, hiddenX, 0.01F);
}

TEST_F(Menu, TheJokeChangesOnceEachTimeItLeavesTheView) {
    open();
    const int count = static_cast<int>(the<ScrittaScherzosa>().stringhe.size());
    // One visit more than there are texts, to see the list wrap: with three, the visits show 1, 2,
    // 0 and 1.
    for (int visit = 1; visit <= count + 1; ++visit) {
        // Position 0 brings the caption into view, and position 1 sends it out of sight, where it
        // takes its next text. It starts out of sight, so the first visit already finds entry 1.
        the<ScrollView>().setNormalizedPosition(0);
        wait(0.1);
        EXPECT_TRUE(shows(the<ScrittaScherzosa>()
                              .stringhe[static_cast<std::size_t>(visit % count)]
                              .GetStringaTradotta()
                              .value()));
        the<ScrollView>().setNormalizedPosition(1);
        wait(0.1);
    }
}

TEST_F(Menu, TheDifficultySliderGlidesToTheNearestStopAndKeepsItsChoice) {
    open();
    tap(NodeNames::card("0"));
    tap(NodeNames::kVersusComputer);
    auto& panel = the<MenuSelettoreDifficolta>();
    struct Case {
        float value;
        Difficolta level;
        const char* name;
    };
    // 0.33 and 0.66 lie exactly on the bounds and must count as Medium.
    for (const Case each :
         {Case{0.2F, Difficolta::Easy, "Easy"}, Case{0.33F, Difficolta::Medium, "Medium"},
          Case{0.66F, Difficolta::Medium, "Medium"}, Case{0.67F, Difficolta::Hard, "Hard"}}) {
        panel.slider->setValue(each.value);
        wait(1);
        EXPECT_EQ(panel.difficoltaSelezionata, each.level);
        // The level's number times 0.5 is its stop: Hard is 2, so 1.
        EXPECT_NEAR(panel.slider->value(), 0.5F * static_cast<float>(each.level), 0.001F);
        EXPECT_TRUE(shows(each.name));
    }
    // Coming back must keep Hard: the middle is chosen on the panel's first frame and not at each
    // entrance.
    back();
    tap(NodeNames::kVersusComputer);
    tap(NodeNames::kPlay);
    EXPECT_EQ(the<ControllerLivello>().impostazioneDifficolta, Difficolta::Hard);
}

TEST_F(Menu, TheTutorialButtonNeedsALinkAndIsHiddenInChinese) {
    for (const Language language : {Language::Italian, Language::ChineseSimplified}) {
        open({.language = language});
        tap(NodeNames::card("0"));
        // The games are named in English and Italian, so Chinese falls back to the English name.
        EXPECT_TRUE(shows(language == Language::Italian ? "Gioco 0" : "Game 0"));
        auto& panel = the<MenuGiocoSelezionato>();
        // The listed games have no link, so the button is hidden in both languages; with a link,
        // the language alone decides.
        EXPECT_FALSE(panel.pulsanteTutorial->isActive());
        panel.CaricaMenu({.tutorialYoutube = "https://example.invalid/"});
        EXPECT_EQ(panel.pulsanteTutorial->isActive(), language == Language::Italian);
    }
}

TEST_F(Menu, ASuggestionNeedsThreeCharactersAndIsThankedFor) {
    open();
    menu().ApriMenuSuggerimenti();
    wait(0.4);
    tap("Suggestion field");
    // Two characters in four bytes: a count of bytes would let them through.
    InputQueue::type("èé");
    wait(0.1);
    tap("Send");
    EXPECT_EQ(menu().tipoMenuAperto, TipoMenu::Suggerimento);
    tap("Suggestion field");
    // Added to the two already there, this makes three.
    InputQueue::type("a");
    wait(0.1);
    tap("Send");
    EXPECT_EQ(menu().tipoMenuAperto, TipoMenu::ScrollView);
    EXPECT_TRUE(shows("Thank you for your idea!"));

    menu().ApriMenuSuggerimenti();
    // Opening the form again must clear the sent text and disable the button.
    EXPECT_EQ(the<MenuSuggestion>().inputField->text(), "");
    EXPECT_FALSE(the<MenuSuggestion>().bottoneInvia->IsAttivo());
}

TEST_F(Menu, OptionsApplyAsTheyMoveAndOutliveTheRunOnceThePanelCloses) {
    open({.dataFolder = data.path()});
    tap(NodeNames::kOptions);
    // A tap lands in the middle of each slider, which gives volume 0.5, render scale 0.75 and 45
    // fps.
    for (const char* slider : {"Volume slider", "Resolution slider", "Frame rate slider"}) tap(slider);
    EXPECT_NEAR(Audio::masterVolume(), 0.5F, 0.01F);
    // The volume is already in force but not yet on disk; closing the panel saves it.
    EXPECT_FALSE(SaveManager::Esiste("OpzioniAudio", false));
    back();

    open({.dataFolder = data.path()});
    // Two starts counted show that this run read the data of the first.
    EXPECT_EQ(app().accensioni, 2);
    EXPECT_EQ(Application::targetFrameRate(), 45);
    EXPECT_NEAR(RenderSettings::renderScale(), 0.75F, 0.01F);
    EXPECT_NEAR(Audio::masterVolume(), 0.5F, 0.01F);
    tap(NodeNames::kOptions);
    EXPECT_TRUE(shows("45 fps"));
}

TEST_F(Menu, SavedOptionsOutsideTheirRangesAreClamped) {
    open({.dataFolder = data.path()});
    OpzioniManager& options = *OpzioniManager::Instance();
    // One value too low, one too high and one negative, to come back as 30, 1 and 0.
    options.SetFpsMassimi(0);
    options.SetRenderScale(1e9F);
    options.SetVolumeGlobale(-3);
    options.SalvaImpostazioni();

    // The values are checked after a second start, so they have been through saving and loading.
    open({.dataFolder = data.path()});
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_EQ(RenderSettings::renderScale(), 1);
    EXPECT_EQ(OpzioniManager::Instance()->opzioniAudio.value().volume, 0);
}

}  // namespace
}  // namespace brenvale
