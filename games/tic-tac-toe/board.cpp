#include <cmath>

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "app/content/Palette.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "games/tic-tac-toe/Content.h"
#include "games/tic-tac-toe/ControllerTris.h"
#include "games/tic-tac-toe/TrisTrigger.h"
#include "games/tic-tac-toe/layout.h"
#include "games/tic-tac-toe/parts.h"

namespace brenvale::tic_tac_toe {
namespace {

constexpr Vec3 kBoardShadow{0.16F, -0.3F, 0};
constexpr float kShadowAlpha = 0.22F;

/// How far a winning line reaches past the middles of its end cells, in world units.
constexpr float kLineOverhang = 0.75F;
constexpr float kLineThickness = 0.62F;
/// Seconds that a winning line takes to be drawn across, and to go.
constexpr float kLineDrawn = 0.35F;
constexpr float kLineGone = 0.2F;

/// A white stroke over line `index`, drawn from its middle outwards when it appears.
Ref<Node> winningLine(Node& grid, int index) {
    const auto& cells = ControllerTris::kLinee.at(static_cast<std::size_t>(index));
    const Vec2 from = cellCentre(cells[0]);
    const Vec2 to = cellCentre(cells[2]);
    const Vec2 along = to - from;
    const float degrees = std::atan2(along.y, along.x) * 180 / 3.14159265F;
    Node& line = grid.child("Winning line").at(cellCentre(cells[1])).turned(degrees).hidden();
    picture(line, art::stroke, Order::kPiece + 5)
        ->setSliced({along.length() + 2 * kLineOverhang, kLineThickness});

    Transizione& drawn = *line.add<Transizione>();
    drawn.timeIndipendent = false;
    drawn.animazioneEntrata.SCALA = drawn.animazioneUscita.SCALA = true;
    drawn.animazioneEntrata.scala.scala = {0, 1, 1};
    drawn.animazioneEntrata.scala.parametri = {0, kLineDrawn, CurvaAnimazione::BackOut()};
    drawn.animazioneUscita.scala.scala = {1, 0, 1};
    drawn.animazioneUscita.scala.parametri = {0, kLineGone};
    return line;
}

/// One touch object a cell, which stays still while the grid turns.
void cells(Node& root, ControllerTris& match) {
    Node& holder = root.child("Cells");
    for (int index = 0; index < ControllerTris::kNumeroCelle; ++index) {
        Touchable& area = takesCarefulTaps(*touchArea2D(holder, cellCentre(index), {kCell, kCell}));
        const Ref<TrisTrigger> trigger = area.node().add<TrisTrigger>();
        trigger->controllerLivello = match;
        trigger->numeroCella = index;
        area.eventiTocco.onTap.bind(trigger, &TrisTrigger::OnTap);
    }
}

}  // namespace

void board(Node& root, ControllerTris& match) {
    Node& grid = root.child("Board");
    match.trisTransform = grid;
    shapedShadow(grid, art::board, kBoardShadow, Order::kGround + 5)
        ->setColor(Palette::kInk.withAlpha(kShadowAlpha));
    picture(grid, art::board, Order::kGround + 10);
    for (int index = 0; index < ControllerTris::kNumeroCelle; ++index)
        match.posizioniGriglia.at(static_cast<std::size_t>(index)) = marker(grid, cellCentre(index));
    match.containerSegni = grid.child("Marks");
    for (int index = 0; index < ControllerTris::kNumeroTriplette; ++index)
        match.righeBianche.at(static_cast<std::size_t>(index)) = winningLine(grid, index);
    cells(root, match);
}

}  // namespace brenvale::tic_tac_toe
