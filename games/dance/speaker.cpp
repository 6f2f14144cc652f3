/*
 * Assembles a speaker on the middle line: its cabinet and cone, the pulse, and a separate pool of
 * notes for each side. The notes are built here but are not released here.
 */
#include "app/content/kit/poolOf.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/dance/Content.h"
#include "games/dance/parts.h"

namespace brenvale::dance {
namespace {

constexpr int kNotesInPool = 6;

void note(Node& node, Giocatore side) {
    // Only this child turns to face the player. The note's own node, whose position the pads
    // measure, keeps its orientation.
    Node& look = node.child("Look").turned(uprightFor(side));
    NotaDiscoDance& note = *node.add<NotaDiscoDance>();
    picture(look, art::noteTail, Order::kPiece + 3)->setColor(colorOf(side));
    note.centro = picture(look, art::noteDisc, Order::kPiece + 4);
    picture(look, art::noteSign, Order::kPiece + 5);
    note.transizione = popping(node, kQuickPop);
}

Ref<PoolSystem> notes(Node& speaker, Giocatore side) {
    const Ref<PoolSystem> notes =
        poolOf(speaker, "Note", [side](Node& node) { note(node, side); }, kNotesInPool);
    notes->onStart = false;
    // With no growth, kNotesInPool is the most notes that one speaker can have out for one side.
    notes->canExpand = false;
    return notes;
}

}  // namespace

Ref<Altoparlante> speaker(Node& root, ControllerDiscoDance& match, float x) {
    Node& node = root.child("Speaker").at({x, 0});
    Node& cabinet = picture(node, art::speaker)->node();
    const Ref<Altoparlante> speaker = node.add<Altoparlante>();
    speaker->controller = match;
    speaker->centro = picture(cabinet, art::cone, Order::kPiece + 1)->node();
    // The pulse scales the cabinet alone. The notes hang from the speaker's own node, and would
    // swell with it if the pulse were there.
    speaker->scriptPulsazione = cabinet.add<Scala>();
    speaker->scriptPulsazione->scalaFinale = {1.05F, 1.05F, 1};
    speaker->poolRosso = notes(node, Giocatore::ROSSO);
    speaker->poolBlu = notes(node, Giocatore::BLU);
    return speaker;
}

}  // namespace brenvale::dance
