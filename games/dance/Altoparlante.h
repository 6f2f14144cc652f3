#pragma once

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "VelmoFramework/Scripts/motion/Scala.h"
#include "games/dance/NotaDiscoDance.h"

namespace brenvale::dance {

class ControllerDiscoDance;

/// A speaker. Each of its beats sends a note to either dancer, and it flies them all.
class Altoparlante : public Component {
public:
    /// The rules, whose beat and note speed it follows.
    Ref<ControllerDiscoDance> controller;
    /// Punched on each beat.
    Ref<Node> centro;
    Ref<PoolSystem> poolRosso;
    Ref<PoolSystem> poolBlu;
    Ref<Scala> scriptPulsazione;

    /// The copies that each pool had when it became ready. One added later never flies.
    Note noteRosse;
    Note noteBlu;

    void CallbackPoolInizializzato(Ref<PoolSystem> pool);
    void CreaNota();
    void UpdateNote(const Note& note, Giocatore giocatore) const;
    static Ref<NotaDiscoDance> PrendiNotaCreata(const Note& note, Ref<Node> oggetto);

    void onFrame() override;

private:
    void Rilascia(PoolSystem& pool, const Note& note) const;
    void Perdi(NotaDiscoDance& nota, Giocatore giocatore) const;
};

}  // namespace brenvale::dance
