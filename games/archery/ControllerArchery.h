#pragma once

#include <vector>

#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"

namespace brenvale::archery {

class ArcoArchery;
class SchemaArchery;

/// Lays out one pattern of targets after another, hands both bows its arrows, and scores every target that
/// an arrow destroys for the arrow's side.
class ControllerArchery : public ControllerLivello {
public:
    /// The parent of every pattern, shown or hidden.
    Ref<Node> containerSchemi;
    Ref<ArcoArchery> arcoRosso;
    Ref<ArcoArchery> arcoBlu;
    /// One is played at random for each destroyed target.
    std::vector<AudioClip> suonoBersaglio;

    // Kept by the rules.

    /// Every pattern under containerSchemi, hidden ones included.
    std::vector<Ref<SchemaArchery>> schemi;
    Ref<SchemaArchery> schemaAttivo;
    /// Targets of the active pattern that are still standing.
    int bersagliInCampo = 0;
    /// Between the end of one pattern and the lay-out of the next: no bow takes a press or shoots.
    bool isCambiandoSchema = false;

    void Avvio() override;

    void IniziaSchema();
    /// Clears the field and lays out the next pattern; nothing while a change is running.
    void FineSchema();
    void BersaglioDistrutto(Giocatore giocatore);
    /// The end of every flight.
    void FrecciaLanciata();
    void DisattivaSchemi() const;
    Routine CambiaSchema();

private:
    Routine IniziaDopoAttesa();
};

}  // namespace brenvale::archery
