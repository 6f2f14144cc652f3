/*
 * Drives the menu as a person would, by queueing finger and key events and stepping the run so
 * that the app can react. The larger operations are chains of a tap, a wait for the panel it opens
 * and a wait for input to be enabled again, and they find their targets by node name at the moment
 * of use. Nothing about the menu is remembered between calls; its state is read afresh from the
 * app.
 */
#include "tools/driver/MenuUser.h"

#include <cmath>

#include "app/content/NodeNames.h"
#include "app/services/MoreGames.h"
#include "app/shell/Controller.h"
#include "app/shell/ControllerMenu.h"
#include "engine/input/InputQueue.h"
#include "engine/services/Advertising.h"
#include "engine/services/ShareSheet.h"
#include "engine/ui/UiRect.h"

namespace brenvale {
namespace {

// Script fingers are numbered 0 to 99, so a tap made here does not disturb one that a script holds
// down.
constexpr InputQueue::FingerKey kFinger = 1000;
constexpr int kMostDrags = 40;
constexpr int kMostWindows = 6;
/// Long enough for any window to finish coming in or going out.
constexpr double kWindowSeconds = 0.4;

TipoMenu openPanel() {
    return ControllerMenu::Instance()->tipoMenuAperto;
}

/// The button that sends away a pop-up which the back key does not close.
Ref<Node> declineButton() {
    const Ref<Node> later = world().findNode(NodeNames::kRateLater);
    return later ? later : world().findNode(NodeNames::kNotInterested);
}

bool isListCovered() {
    return openPanel() != TipoMenu::ScrollView || advertising().isShowing() || ShareSheet::isOpen() ||
           MoreGames::IsAttivo() || declineButton();
}

/// The banner stays on record until the win is counted, which is when an ad or the rating window comes.
bool isWinPending() {
    const Controller& controller = *Controller::Instance();
    return controller.vittoriaRossa->isActive() || controller.vittoriaBlu->isActive();
}

}  // namespace

void MenuUser::waitForMenu() {
    // The menu screen alone is not enough: while a win is pending, a window may still be about to
    // come up over the list.
    run_.waitFor("the menu", [] { return AppRun::screen() == AppScreen::Menu && !isWinPending(); });
    waitForInput();
}

void MenuUser::reachGameList() {
    waitForMenu();
    for (int closed = 0; isListCovered(); ++closed) {
        // Six windows may be closed in a row; if the list is still covered after that, the run
        // counts as stuck.
        if (closed == kMostWindows) throw Stuck("a window over the game list does not close");
        closeWindow();
    }
}

void MenuUser::closeWindow() {
    run_.wait(kWindowSeconds);
    // Looks again after the wait, because the window may have gone by itself. Back is pressed only
    // if something still covers the list.
    if (const Ref<Node> decline = declineButton()) {
        tap(decline->name());
    } else if (isListCovered()) {
        pressBack();
    }
    run_.wait(kWindowSeconds);
    waitForInput();
}

void MenuUser::launch(const std::string& id, std::optional<Difficolta> level) {
    reachGameList();
    scrollTo(NodeNames::card(id));
    tap(NodeNames::card(id));
    run_.waitFor("the game's panel", [] { return openPanel() == TipoMenu::GiocoSelezionato; });
    // The panel is open before the menu takes input again, so a tap made without this wait could
    // be lost.
    waitForInput();
    if (level) chooseLevel(*level);
    tap(level ? NodeNames::kPlay : NodeNames::kTwoPlayers);
    // Returns as soon as the tree exists, while the loading cover may still be up. Script::launch
    // waits further for that.
    run_.waitFor("the game's tree", [] { return static_cast<bool>(Controller::Instance()->scenaAttiva); });
}

void MenuUser::chooseLevel(Difficolta level) {
    tap(NodeNames::kVersusComputer);
    run_.waitFor("the difficulty panel", [] { return openPanel() == TipoMenu::SelettoreDifficolta; });
    waitForInput();
    const Rect slider = boundsOf(NodeNames::kDifficultySlider);
    // Values 0, 1 and 2 give -0.4, 0 and 0.4 of the slider's width. On a slider 300 pixels wide,
    // value 0 is tapped 120 pixels left of the middle.
    const float fromMiddle = 0.4F * static_cast<float>(static_cast<int>(level) - 1);
    tap(slider.center() + Vec2{slider.size().x * fromMiddle, 0});
}

void MenuUser::leaveMatch() {
    tap(Controller::Instance()->UI_gruppoUscita->screenBounds().center());
}

void MenuUser::tap(Vec2 point) {
    InputQueue::fingerDown(kFinger, point);
    // The finger stays down for a moment so that frames run with it pressed, and two more frames
    // follow the lift before the caller looks at the result.
    run_.wait(0.07);
    InputQueue::fingerUp(kFinger);
    run_.step();
    run_.step();
}

void MenuUser::pressBack() {
    InputQueue::keyDown(Key::Escape);
    // A frame has to run between the two events so that the app sees the key held.
    run_.step();
    InputQueue::keyUp(Key::Escape);
    run_.step();
}

Rect MenuUser::boundsOf(std::string_view nodeName) {
    const Ref<Node> node = world().findNode(nodeName);
    if (!node) throw Stuck("\"" + std::string(nodeName) + "\" is not on the screen");
    // The named node must carry a UiRect.
    return node->get<UiRect>()->screenBounds();
}

void MenuUser::waitForInput() {
    run_.waitFor("the menu to take input", [] { return ControllerMenu::Instance()->interazioneAttiva; });
}

void MenuUser::scrollTo(const std::string& card) {
    const Rect list = boundsOf(NodeNames::kGameList);
    const float reach = list.size().y * 0.4F;
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const float above = boundsOf(card).center().y - list.center().y;
        if (std::abs(above) < reach) return;
        // The drag runs from half the distance on one side of the middle to half on the other. In
        // a list 1000 high, a card 600 above moves by 600 in one go; one 3000 above is limited to
        // 800 and needs more drags. Its place is measured anew each time.
        const Vec2 half{0, clamp(above / 2, -reach, reach)};
        drag(list.center() + half, list.center() - half);
    }
    throw Stuck("the list does not scroll to \"" + card + '"');
}

void MenuUser::drag(Vec2 from, Vec2 to) {
    constexpr int kFrames = 12;
    InputQueue::fingerDown(kFinger, from);
    for (int frame = 1; frame <= kFrames; ++frame) {
        run_.step();
        // Moves in 12 equal steps, one a frame, and the last step lands exactly on the end point.
        InputQueue::fingerMove(kFinger, lerp(from, to, static_cast<float>(frame) / kFrames));
    }
    run_.wait(0.5);  // A finger that rests before it lifts leaves the list still.
    InputQueue::fingerUp(kFinger);
    run_.wait(0.8);
}

}  // namespace brenvale
