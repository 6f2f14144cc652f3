#include "app/content/Palette.h"
#include "app/content/kit/ClockLook.h"
#include "app/content/kit/stage.h"
#include "games/cops-and-robbers/Content.h"
#include "games/cops-and-robbers/entry.h"
#include "games/cops-and-robbers/layout.h"
#include "games/cops-and-robbers/parts.h"

namespace brenvale::cops_and_robbers {
namespace {

/// Seconds in a leg, and clock ticks between two pieces of money: eleven spawn turns, so that a thief who
/// keeps out of the light can take a good handful, and the first piece comes before the guard is near.
constexpr int kLegSeconds = 36;
constexpr int kTicksBetweenPieces = 3;
/// Where the clock hangs until the last seconds, on the wall at blue's end.
constexpr Vec3 kClockOnTheWall{0, kHalfHall.y + 0.62F, 0};
constexpr float kClockFontSize = 1;
/// World units to a unit of the font size, on the wall and in the middle of the hall.
constexpr float kClockSmallScale = 0.9F;
constexpr float kClockBigScale = 6;
/// The font size over the outline's width.
constexpr float kClockOutlineDivisor = 14;
/// Of the scale, added at the top of a tick's beat in the middle.
constexpr float kClockBeat = 0.2F;
/// Opacity of the seconds in the middle, over the play.
constexpr float kClockFaintSeconds = 0.7F;
constexpr int kClockOrder = Order::kAbove + 5;
/// Above everything in the field.
constexpr int kFaderOrder = Order::kAbove + 20;

void clock(Node& root, ControllerGuardieLadri& match) {
    Node& node = root.child("Clock").at(kClockOnTheWall);
    match.scrittaSecondi = node.add<WorldText>(std::to_string(kLegSeconds), kClockFontSize);
    match.scrittaSecondi->setColor(Palette::kCream).setOrder(kClockOrder);
    const Ref<ClockLook> look = node.add<ClockLook>();
    look->clock = match.scrittaSecondi;
    look->smallScale = kClockSmallScale;
    look->bigScale = kClockBigScale;
    look->colour = Palette::kCream;
    look->outline = Palette::kInk;
    look->outlineDivisor = kClockOutlineDivisor;
    look->beat = kClockBeat;
    look->faintSeconds = kClockFaintSeconds;
}

void fader(Node& root, ControllerGuardieLadri& match) {
    match.fader = picture(root, art::fader, kFaderOrder)->node();
}

}  // namespace

void tree(Node& root) {
    ControllerGuardieLadri& match = *root.add<ControllerGuardieLadri>();
    match.durataPartita = kLegSeconds;
    match.sogliaSpawnMoneta = kTicksBetweenPieces;
    match.suonoCatturato = sound::caught;
    camera2D(root, kField, Palette::kInk);
    scenery(root);
    hall(root, match);
    money(root, match);
    clock(root, match);
    match.personaggioRosso = character(root, match, Giocatore::ROSSO, TipoGuardieLadri::Guardia);
    match.personaggioBlu = character(root, match, Giocatore::BLU, TipoGuardieLadri::Ladro);
    fader(root, match);
}

}  // namespace brenvale::cops_and_robbers
