#pragma once

#include "app/match/Giocatore.h"
#include "engine/content/AudioClip.h"
#include "engine/scene/Node.h"

namespace brenvale::money_grab {

class ControllerRubasoldi;
class Trascinabile;

/// A side's safe. Money that reaches its mouth is banked for that side.
class Cassaforte : public Component {
public:
    /// The side it scores for.
    Giocatore giocatore = Giocatore::ROSSO;
    /// The part that jumps as money goes in.
    Ref<Node> meshCassaforte;
    Ref<ControllerRubasoldi> controllerLivello;
    AudioClip suonoSoldi;

    void PrendiSoldo(Trascinabile& soldo);
};

}  // namespace brenvale::money_grab
