#pragma once

#include "VelmoFramework/Scripts/input/Tocco.h"
#include "app/match/Giocatore.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/math/Color.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale::swords {

class ControllerSpade;

/// One side's sword. A finger presses it to draw it, drags it about its own half and lets go with a flick
/// to throw it, or without one to drop it. A blade that meets another breaks, and so does the other.
class Spada : public Component {
public:
    // Set by the tree.
    /// The side that it belongs to, and the rules that it tells of its throws, breaks and hits.
    Giocatore giocatore = Giocatore::ROSSO;
    Ref<ControllerSpade> controllerSpade;
    /// How fast the drawn blade turns to the tilt that its motion asks for, a share a second; more is
    /// stiffer.
    float velocitaLerp = 10;
    /// How fast a held sword follows its finger, a share of the way a second; more follows closer.
    float velocitaLerpMovimento = 10;
    /// Tilt for each world unit of sideways motion in one frame; more leans at a slower sweep.
    float modificatoreInclinazione = 2;
    /// The side colours that Colora paints.
    Color coloreRosso;
    Color coloreBlu;
    /// The body that moves, tilts and flies.
    Ref<Node> mesh;
    /// Their rotations are the poses leaning fully one way and the other, and the drawn, upright one.
    Ref<Node> rotazioneMassimaSinistra;
    Ref<Node> rotazioneMassimaDestra;
    Ref<Node> direzioneDritto;
    /// The area that a finger presses, shown while the sword can be taken, and its collider.
    Ref<Node> triggerSpada;
    Ref<BoxCollider2D> colliderTrigger;
    /// World units, the size of the area while the sword waits. While it is held the area covers the
    /// whole view, so that the finger's last motion is measured wherever it lets go.
    Vec2 dimensioneTrigger{1, 1};
    float dimensioneTriggerPresa = 200;
    /// The blade's contact area, on from the press until the sword breaks or is dropped.
    Ref<BoxCollider2D> colliderLama;
    /// The whole blade, the hilt, the three broken pieces and the shadow.
    Ref<SpriteRenderer> spriteRendererLamaIntera;
    Ref<SpriteRenderer> spriteRendererElsa;
    std::vector<Ref<SpriteRenderer>> spriteRendererPezziRotti;
    Ref<SpriteRenderer> spriteMeshOmbra;
    /// Holds the broken pieces, and plays their clip.
    Ref<Node> containerLamaSpezzata;
    Ref<ClipPlayer> animazioneSpadaRotta;

    // The state of the sword.
    /// A finger holds it, and which one.
    bool presa = false;
    int toccoCheHaPreso = 0;
    /// The blade leans with the motion.
    bool canAnimate = false;
    bool interactable = false;
    bool isBreaking = false;
    bool isRotta = false;
    /// The body's place this frame and the last, their difference, and the lean from -1 to 1.
    Vec2 posizione;
    Vec2 oldPosizione;
    Vec2 velocita;
    float inclinazione = 0;

    void Inizializza() { SetInteractable(true); }
    void SetInteractable(bool valore);

    void OnPress(const Tocco& tocco);
    /// Called by the controller for every finger on the field.
    void OnKeep(const Tocco& tocco);
    void OnRelease(const Tocco& tocco);
    void OnCancel(const Tocco& tocco);

    void Sfodera();
    void Sfoderato() { canAnimate = true; }
    void Rompi();
    void Disattiva();
    /// Paints the hilt, the blade and its pieces in the side's colour.
    void Colora();

    void onFirstFrame() override;
    void onFrame() override;

private:
    void Lascia();
    void Lancia(Vec2 direzione);
    void DimensioneTrigger(bool tenuta);
};

}  // namespace brenvale::swords
