#pragma once

#include "VelmoFramework/Scripts/foundations/Enumerazioni.h"
#include "VelmoFramework/Scripts/input/Touchable.h"
#include "VelmoFramework/Scripts/motion/Shaker.h"
#include "games/dance/Altoparlante.h"

namespace brenvale::dance {

class GiocatoreDiscoDance;

/// A pad. It catches its dancer's notes from one speaker, and for the computer it presses itself.
class PedanaDiscoDance : public Component {
public:
    /// How far above or below the pad a note can be caught, in world units; more forgives a later or earlier
    /// press.
    float raggioPedana = 1;
    Ref<Touchable> touchable;
    Ref<Scala> scala;
    Ref<Shaker> shaker;
    Ref<GiocatoreDiscoDance> giocatore;
    /// The screen's Left or Right, for either dancer: it picks the speaker.
    Direzione direzione = Direzione::Left;
    AudioClip suonoPreso;

    // Set by Inizializza.
    /// The speaker on its side of the dancer, and that speaker's notes of the pad's colour.
    Ref<Altoparlante> altoparlanteCorrelato;
    Note noteInCuiCercare;
    /// The computer plays this pad.
    bool CPU = false;
    bool inizializzato = false;

    void Inizializza();
    void OnPress(const Tocco& /*tocco*/) { Premi(); }
    bool IsNotaInRange(const NotaDiscoDance& nota) const;
    void Premi() const;
    void Preso() const;
    void Mancato() const;

    void onFrame() override;

private:
    /// Of the notes in range, the one furthest along its flight.
    Ref<NotaDiscoDance> NotaDaPrendere() const;
};

}  // namespace brenvale::dance
