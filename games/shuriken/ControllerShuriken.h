#pragma once

#include <vector>

#include "VelmoFramework/Scripts/input/Tocco.h"
#include "app/match/ControllerLivello.h"
#include "engine/render/Camera.h"

namespace brenvale::shuriken {

class CannaBamboo;
class Shuriken;
class ShurikenCPU;

/// One throwing star and a row of bamboo canes at each end. Every cane that the flying star cuts costs its
/// owner a point, and a side left with no canes loses.
class ControllerShuriken : public ControllerLivello {
public:
    // Set by the tree.
    /// The view, which zooms in while the canes grow.
    Ref<Camera> telecamera;
    Ref<Shuriken> shuriken;
    /// The computer's player, shown only in a match against it.
    Ref<ShurikenCPU> scriptCPU;
    /// World units between two canes; more gives fewer canes and a shorter match.
    float incrementoCanna = 1;
    /// The canes that the rows are built under.
    Ref<Node> containerCanne;
    /// The largest x of a cane, and the middle of blue's row; red's row is its mirror in y.
    Ref<Node> limiteDx;
    Ref<Node> coordinataCanneBlu;
    /// One cane of each side, placed inactive, shown when the rows are built and copied for the others.
    Ref<CannaBamboo> modelloCannaBlu;
    Ref<CannaBamboo> modelloCannaRossa;

    // The state of the match.
    /// Every cane made by the rows, in the order made; the model canes are not in them.
    std::vector<Ref<CannaBamboo>> listaCanneRosse;
    std::vector<Ref<CannaBamboo>> listaCanneBlu;

    void Avvio() override;
    void Inizializza() override;
    /// A cane of this side was cut.
    void CannaTagliata(Giocatore giocatore);
    /// A drag across the field gives the flying star a sideways push.
    void OnDrag(const Tocco& tocco);

private:
    Routine Zoom();
    Routine CostruisciCanne();
    void SetDimensione(float size) const;
};

}  // namespace brenvale::shuriken
