#pragma once

#include "VelmoFramework/Scripts/input/Tocco.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "games/money-grab/Trascinabile.h"

namespace brenvale::money_grab {

class ControllerRubasoldi;

/// A claw: a paw on a piece, a fingertip where it is pulled from and a line between them, in the colour of
/// the side that pulls. One copy of the claw pool.
class RampinoRubasoldi : public Component {
public:
    // Set by the tree.
    /// The line from the fingertip to the paw, the paw on the piece and the fingertip where it is pulled
    /// from, and the pictures of those two, which take the puller's colour.
    Ref<LineRenderer> linea;
    Ref<Node> zampa;
    Ref<Node> dito;
    Ref<SpriteRenderer> zampaSpriteRenderer;
    Ref<SpriteRenderer> ditoSpriteRenderer;
    /// Whose colours the claw takes.
    Ref<ControllerRubasoldi> controllerLivello;

    // The state of the claw.
    /// The grab the claw shows: a finger, or one of the computer's.
    ToccoRef toccoAssociato;
    Trascinabile::ToccoCPURef toccoCPUAssociato;
    /// The sides' colours, taken on the first frame.
    Color coloreRosso;
    Color coloreBlu;

    void AssegnaTocco(const Tocco& tocco);
    void AssegnaTocco(const Trascinabile::ToccoCPURef& tocco);
    void SetPosizioni(Vec3 posizioneDito, Vec3 posizioneZampa) const;
    /// Red when the paw is above the fingertip, since red pulls down; blue otherwise.
    void Colora() const;
    void Pittura(Color colore) const;

    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override;
};

}  // namespace brenvale::money_grab
