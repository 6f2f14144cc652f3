#include "app/content/Content.h"
#include "app/content/Palette.h"
#include "app/content/kit/ClockLook.h"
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
constexpr Vec3 kClockPlace{6.6F, 0};
/// "GOLDEN GOAL" is set at 25.
constexpr float kClockFontSize = 28;
/// World units to a unit of the font size, by the touchline and on the centre spot.
constexpr float kClockSmallScale = 0.07F;
constexpr float kClockBigScale = 0.13F;

void clock(Node& root, ControllerCalcio& match) {
    Node& node = root.child("Clock").at(kClockPlace);
    match.scrittaSecondi = node.add<WorldText>(std::to_string(kMatchSeconds), kClockFontSize);
    match.scrittaSecondi->setColor(Palette::kCream)
        .setOutline(kClockFontSize / 12)
        .setOrder(Order::kAbove + 10);
    ClockLook& look = *node.add<ClockLook>();
    look.clock = match.scrittaSecondi;
    look.smallScale = kClockSmallScale;
    look.bigScale = kClockBigScale;
    look.colour = Palette::kCream;
    look.outline = Palette::kInk;
}

}  // namespace

void tree(Node& root) {
    ControllerCalcio& match = *root.add<ControllerCalcio>();
    match.tempoMatch = kMatchSeconds;
    match.suonoFischio = shared::sound::whistle;
    match.suonoOvazione = sound::cheer;
    match.suonoTriploFischio = sound::finalWhistle;

    camera2D(root, kField, Palette::kLeaf);
    const std::array<Ref<Node>, 2> nets = pitch(root);
    match.palla = ball(root, match);
    scenery(root, match, *match.palla);
    for (const Giocatore side : kSides) {
        // The stick comes first, so that the players answer it in the same frame.
        const Ref<JoystickMobile> stick = screenJoystick(root, side);
        match.squadre.push_back(squad(root, match, side, *stick));
        if (IsBlu(side)) match.controlliGiocatoreCPU = stick->node();
    }
    clock(root, match);
    celebrations(root, match, nets);
}

}  // namespace brenvale::football
