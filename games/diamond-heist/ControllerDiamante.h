#pragma once

#include <vector>

#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"
#include "engine/math/Curve.h"
#include "engine/render/Camera.h"

namespace brenvale::diamond_heist {

class ManoDiamante;

/// A reaction duel over a diamond under a glass case. At a moment nobody knows the case slides away, and the
/// first hand to reach the diamond while it is off carries it home for a point; a hand that strikes the glass
/// bangs against it and comes back slowly.
class ControllerDiamante : public ControllerLivello {
public:
    // Set by the tree.
    /// Seconds that the case takes to slide off. Larger gives the players a longer warning that it is going.
    float velocitaTogliTeca = 0.3F;
    Curve curvaAnimazioneTogliTeca;
    /// Seconds that the case takes to come back after a point. Larger makes a longer pause between openings.
    float velocitaMettiTeca = 2;
    Curve curvaAnimazioneMettiTeca;
    /// Seconds of the computer's slowest reaction, at no strength at all. Larger makes it easier to beat.
    float velocitaMassimaCPU = 1;
    /// The background behind the field with the case on and with it off.
    Color coloreTecaMessa;
    Color coloreTecaTolta;
    /// Seconds with the case on before it slides off, the shortest and the longest wait. Larger makes the
    /// players wait longer, and strike the glass more often.
    float sogliaMinimaAlzaTeca = 1;
    float sogliaMassimaAlzaTeca = 5;
    Ref<ManoDiamante> manoRossa;
    Ref<ManoDiamante> manoBlu;
    Ref<Node> teca;
    /// The case slides along x to this point's x.
    Ref<Node> posizioneTecaAlzata;
    Ref<Camera> telecamera;
    Ref<Node> diamante;
    /// The light around the diamond; the first two shrink while the case is off.
    std::vector<Ref<Node>> raggi;
    AudioClip suonoDiamantePreso;

    // The state of the match.
    /// The case is off or going off: from the start of its removal to the end of its return.
    bool isTecaAlzata = false;
    /// A hand has the diamond.
    bool diamantePreso = false;
    bool isTogliendoTeca = false;
    bool isMettendoTeca = false;
    /// Seconds waited with the case on, and the wait that opens it.
    float timerAlzaTeca = 0;
    float sogliaAlzaTeca = 0;
    Vec3 posizioneTecaIniziale;
    Vec3 posizioneDiamanteIniziale;
    float scalaDiamanteIniziale = 1;
    float scalaRaggiIniziale = 1;

    void Avvio() override;
    /// Nothing while the case is going off or coming back.
    void TogliTeca();
    /// Closes input, then brings the case back unless it is moving already.
    void MettiTeca();
    void SetColoreTelecamera(Color colore) const;
    void DiamantePreso(ManoDiamante& mano);
    /// The hand has carried the diamond home: a point, and unless it wins, the diamond and the case come
    /// back.
    void DiamanteScompari(ManoDiamante& mano);
    /// Closes input and has the shell declare the side the winner at once, without the base's bookkeeping.
    /// Nothing calls it: a point that wins ends the match through the base's victory. Its own name keeps
    /// it from hiding that one.
    void VittoriaDiamante(Giocatore giocatore);

    void onFrame() override;

private:
    Routine RoutineTogliTeca();
    Routine RoutineMettiTeca();
    Routine RoutineReset();
    /// The first two rays, which answer the case.
    void ScalaRaggi(float scalaX, float tempo, const Curve& curva) const;
    float EstraiSoglia() const;
};

}  // namespace brenvale::diamond_heist
