#include "app/content/Content.h"
#include "app/content/Palette.h"
#include "app/content/kit/screenJoystick.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/football/Content.h"
#include "games/football/SquadraCalcio.h"
#include "games/football/entry.h"
#include "games/football/layout.h"
#include "games/football/parts.h"

namespace brenvale::football {
namespace {

/// Seconds of play; more makes a longer match.
constexpr int kMatchSeconds = 60;
/// Where the clock stands until the last seconds, in world units from the centre spot.
constexpr Vec3 kClockPlace{5.9F, 0};
/// World units to a unit of the clock's font size.
constexpr float kClockScale = 0.1F;
constexpr float kClockFontSize = 30;

void clock(Node& root, ControllerCalcio& match) {
    Node& node = root.child("Clock").at(kClockPlace).scaled(kClockScale);
    match.scrittaSecondi = node.add<WorldText>(std::to_string(kMatchSeconds), kClockFontSize);
    match.scrittaSecondi->setColor(Palette::kCream).setOutline(3).setOrder(Order::kAbove + 10);
}

}  // namespace

void tree(Node& root) {
    ControllerCalcio& match = *root.add<ControllerCalcio>();
    match.tempoMatch = kMatchSeconds;
    match.suonoFischio = shared::sound::whistle;
    match.suonoOvazione = sound::cheer;
    match.suonoTriploFischio = sound::finalWhistle;

    camera2D(root, kField, Palette::kLeaf);
    scenery(root);
    pitch(root, match);
    match.palla = ball(root, match);
    for (const Giocatore side : kSides) {
        // The stick comes first, so that the players answer it in the same frame.
        const Ref<JoystickMobile> stick = screenJoystick(root, side);
        match.squadre.push_back(squad(root, match, side, *stick));
        if (IsBlu(side)) match.controlliGiocatoreCPU = stick->node();
    }
    clock(root, match);
}

}  // namespace brenvale::football
