#pragma once

#include "VelmoFramework/Scripts/foundations/Box.h"
#include "VelmoFramework/Scripts/interface/CameraDrawTexture.h"
#include "app/match/ControllerLivello.h"
#include "engine/render/WorldText.h"

namespace brenvale::paint {

class PitturaPowerUp;

/// Runs the clock, scores each side's share of the floor once a second, and hands out the power-ups.
class ControllerPittura : public ControllerLivello {
public:
    /// For this many last seconds the clock stands in the middle of the floor.
    static constexpr int kSecondiFinali = 9;

    /// Seconds; the fraction is dropped. More makes a longer match.
    float durataPartita = 0;
    /// The shortest and the longest wait for a power-up, in seconds; more makes power-ups rarer.
    Vec2 limitiSogliaTempoPowerUp;
    /// What counts as a side's paint, give or take `tolleranza`, from 0 to 1, in each channel; more counts
    /// paler and darker shades too.
    Color coloreRosso;
    Color coloreBlu;
    float tolleranza = 0.1F;
    /// Where power-ups appear, and where the computer wanders.
    Box boxPowerUp;
    Ref<Node> rulloBlu;
    Ref<Node> rulloRosso;
    Ref<CameraDrawTexture> scriptCheDisegna;
    Ref<WorldText> scrittaSecondi;
    Ref<PitturaPowerUp> powerUp;

    /// The computer's strength, fixed for the whole match.
    float difficolta = 1;
    bool matchInCorso = false;
    bool powerUpInCampo = false;
    float timerAggiornamento = 0;
    /// Seconds left.
    int timerMatch = 0;
    float timerPowerUp = 0;
    float sogliaTempoPowerUp = 0;

    void Avvio() override;
    void Inizializza() override;

    void GeneraTempoPowerUp();
    void CompariPowerUp();
    /// Each score becomes a whole percentage of the floor.
    void ControllaColori();

    void onFrame() override;

private:
    void AvanzaOrologio();
    void MostraSecondi() const;
    void ConcludiMatch();
    void AttendiPowerUp();
    int Percentuale(Color colore) const;
};

}  // namespace brenvale::paint
