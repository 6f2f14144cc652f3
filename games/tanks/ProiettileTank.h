#pragma once

#include "VelmoFramework/Scripts/foundations/Box.h"
#include "engine/content/AudioClip.h"
#include "engine/scene/Node.h"

namespace brenvale::tanks {

/// A pooled shell. It flies along its up axis, and bursts on whatever it touches.
class ProiettileTank : public Component {
public:
    /// Speed in world units a second; more gives less time to dodge.
    float velocita = 0;
    /// Heard when two shells meet.
    AudioClip suonoProiettileRotto;
    /// The field's corners. Their z must bracket the shell's.
    Ref<Node> limiteAltoDestra;
    Ref<Node> limiteBassoSinistra;
    /// For the tree's effects: where the shell touched something.
    Event<Vec3> eventoImpatto;

    /// A shell that leaves this box is put away.
    Box limitiMondo;

    void Esplodi(float dimensione) const;
    void Disattiva() const;

    void onEnable() override;
    void onFirstFrame() override { limitiMondo = Box(limiteAltoDestra, limiteBassoSinistra); }
    void onFrame() override;
    void onTriggerBegin2D(const Contact2D& contact) override;
};

}  // namespace brenvale::tanks
