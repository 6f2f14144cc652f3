#pragma once

#include "VelmoFramework/Scripts/interface/SpriteGroup.h"
#include "app/match/ControllerLivello.h"
#include "engine/audio/AudioPlayer.h"
#include "games/dance/GiocatoreDiscoDance.h"

namespace brenvale::dance {

/// The dance duel: it raises the tempo, makes the speakers beat, and names the winner when the song ends.
class ControllerDiscoDance : public ControllerLivello {
public:
    /// The tempo, from 0 to 1.
    float ritmo = 0;
    /// What the tempo gains in a second; more reaches the top tempo sooner.
    float velocitaAumentoRitmo = 10;
    /// World units a second, and seconds between beats. Both follow the tempo.
    float velocitaNote = 10;
    float intervalloSpawnNote = 0;
    /// In world units: a note further than this from y = 0 is lost. More lets a note travel on further.
    float coordinataNotaPersa = 20;

    // In each range x is the value at tempo 0, and y at tempo 1; more in either makes that end livelier.
    /// The notes' speed, in world units a second.
    Vec2 limitiVelocitaNote;
    /// The dancers' animation speed, 1 as drawn.
    Vec2 limitiVelocitaBallerino;
    /// The song's pitch, 1 as written; it speeds the song up with it.
    Vec2 limitiPitchMusica;
    /// The floor's glitter, in radians of its phase a second.
    Vec2 limitiTempoLuccichio;
    /// The speakers' pulse, in pulses a second.
    Vec2 limitiScalaAltoparlante;
    /// Seconds between beats.
    Vec2 limitiIntervalloSpawnNote;

    /// It must not loop.
    Ref<AudioPlayer> musica;
    /// Seconds of the song at pitch 1 from one beat to the next, by which the beats keep to the song.
    float battitoCanzone = 0;
    Ref<SpriteGroup> pavimento;
    Ref<GiocatoreDiscoDance> giocatoreRosso;
    Ref<GiocatoreDiscoDance> giocatoreBlu;
    Ref<Altoparlante> altoparlanteDestra;
    Ref<Altoparlante> altoparlanteSinistra;

    // The state of the match.
    /// How many of the note pools have made their notes; play waits until all have.
    int poolInizializzati = 0;
    bool tuttiPoolInizializzati = false;
    /// The scaled seconds of this frame, by which the speakers move their notes.
    float deltaTime = 0;
    /// The phase of the floor's glitter, and its rate.
    float tempoLuccichio = 0;
    float modificatoreLuccichio = 0;
    float velocitaScalaAltoparlanti = 0;
    /// Seconds since the last beat.
    float timerSpawnNote = 0;
    bool isCanzoneFinita = false;
    /// Beats so far, the silent ones too.
    int round = 0;

    void Avvio() override;
    void Inizializza() override;
    /// Shows the banner at once, whatever the wait.
    void Vittoria(Giocatore giocatore, float tempoAttesa = 0) override;

    void ImpostaRitmo(float nuovoRitmo);
    void AggiornaRitmo();
    /// One beat.
    void CreaNota();
    void PoolInizializzato();
    void FineCanzone();
    void Punto(Giocatore giocatore);
    void Errore(Giocatore giocatore);

    GiocatoreDiscoDance& Ballerino(Giocatore giocatore) const {
        return IsRosso(giocatore) ? *giocatoreRosso : *giocatoreBlu;
    }

    void onFrame() override;
    void onLateFrame() override;

private:
    int battitiAlPasso_ = 0;

    void TieniIlPasso();
    void Luccica();
    void ScandisciBattiti();
    void BatteUno() const;
    void BatteCiascuno(float probabilita) const;
    void AvviaCanzone();
    void AnimaBallerini(bool isIdle, std::string_view trigger) const;
    Routine Giudica();
};

}  // namespace brenvale::dance
