#pragma once

#include "app/match/Giocatore.h"
#include "engine/scene/Node.h"

namespace brenvale {

class Controller;
class UiText;

/// The band at the foot of the menu that shows each side's wins in this run of the app.
class FasciaPunteggi : public Component {
public:
    Ref<Controller> controller;
    Ref<UiText> scrittaPuntiRosso;
    Ref<UiText> scrittaPuntiBlu;
    Ref<Node> immagineGiocatoreRosso;
    Ref<Node> immagineGiocatoreBlu;

    /// Shows the side's count, and punches its picture.
    void Punto(Giocatore giocatore) const;
};

}  // namespace brenvale
