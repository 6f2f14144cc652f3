/*
 * Turns the choices in `Pop` into one Transizione that scales the node both on entry and on exit.
 */
#include "app/content/kit/popping.h"

namespace brenvale {

Transizione& popping(Node& node, Pop pop) {
    Transizione& made = *node.add<Transizione>();
    made.onEnabled = pop.onEnable;
    made.timeIndipendent = pop.realTime;
    made.animazioneEntrata.SCALA = made.animazioneUscita.SCALA = true;
    ParametriAnimazione& in = made.animazioneEntrata.scala.parametri;
    ParametriAnimazione& out = made.animazioneUscita.scala.parametri;
    in.durata = pop.secondsIn;
    out.durata = pop.secondsOut;
    // Without a spring the component keeps its own curve. BackOut overshoots at the end, BackIn
    // pulls back at the start.
    if (pop.springsIn) in.curva = CurvaAnimazione::BackOut();
    if (pop.springsOut) out.curva = CurvaAnimazione::BackIn();
    return made;
}

}  // namespace brenvale
