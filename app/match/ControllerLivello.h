#pragma once

#include <functional>

#include "app/match/Difficolta.h"
#include "app/match/MetodiStaticiBrenvale.h"
#include "engine/scene/Node.h"

namespace brenvale {

class Controller;

/// The base of every game's controller, which sits on the root of the game's tree. It keeps the scores
/// and the computer's strength, has the match counted in, and declares the winner.
class ControllerLivello : public Component {
public:
    using CallbackVittoria = std::function<void(Giocatore)>;

    // Set by the game's tree.
    /// Points that win; more makes a longer match.
    int punteggioPerVincere = 0;
    /// Blue's touch controls, if any: they show in a two-person match only. Controls that both sides use
    /// in turn are nobody's, and stay out of it.
    Ref<Node> controlliGiocatoreCPU;
    /// The lead, in points, at which the elastic strength reaches an end of its range; more makes the
    /// computer answer a lead more gently. Less than 1 counts as 1.
    int differenzaDiPunteggioPerEstremiDifficolta = 5;
    /// The weakest and the strongest that the computer gets at each level, from 0 to 1; more makes that level
    /// harder.
    Vec2 intervalloDifficoltaEasy{0.1F, 0.4F};
    Vec2 intervalloDifficoltaMedium{0.5F, 0.75F};
    Vec2 intervalloDifficoltaHard{0.75F, 1};

    // Set by Avvio.
    Ref<Controller> controller;
    /// The computer plays blue.
    bool CPU = false;
    Difficolta impostazioneDifficolta = Difficolta::Easy;

    // The state of the match. A game that writes a score itself shows it with Controller::Punto.
    int punteggioRosso = 0;
    int punteggioBlu = 0;
    /// The players' input counts.
    bool canTap = false;
    bool inizializzato = false;
    /// The match is decided, and the scores no longer change.
    bool vinto = false;
    /// The computer's strength in 0..1, and 1 less that.
    float difficoltaCalcolata = 0;
    float difficoltaCalcolataInversa = 0;

    /// The tree's first frame; it starts the countdown. An override calls it first.
    virtual void Avvio();
    /// The countdown has ended and play opens.
    virtual void Inizializza();
    /// Ends play at once, and shows the banner after `tempoAttesa` seconds. Only the first call counts.
    virtual void Vittoria(Giocatore giocatore, float tempoAttesa = 0);

    /// True when the side has reached the winning score, or the match was decided already.
    bool AumentaPunteggioGiocatore(
        Giocatore giocatore, int puntiDaAggiungere = 1, bool chiamaCallbackVittoriaAutomatica = true,
        const CallbackVittoria& callbackVittoria = {}, float tempoAttesaVittoria = 0,
        TipoCalcoloDifficolta tipoCalcoloDifficolta = TipoCalcoloDifficolta::Elastico);
    /// True when the side is down to 0, or the match was decided already. The side that reaches 0 wins,
    /// unless `invertiCondizioneVittoria` says that its score counts lives.
    bool DiminuisciPunteggioGiocatore(
        Giocatore giocatore, int puntiDaTogliere = 1, bool chiamaCallbackVittoriaAutomatica = false,
        const CallbackVittoria& callbackVittoria = {}, float tempoAttesaVittoria = 0,
        TipoCalcoloDifficolta tipoCalcoloDifficolta = TipoCalcoloDifficolta::Elastico,
        bool invertiCondizioneVittoria = false);

    /// The computer plays this side: blue, in a match against it. Read it rather than `CPU`, so that every
    /// game asks the same question.
    bool GiocaCPU(Giocatore giocatore) const { return CPU && IsBlu(giocatore); }

    int GetPunteggioGiocatore(Giocatore giocatore) const {
        return IsRosso(giocatore) ? punteggioRosso : punteggioBlu;
    }
    /// Red on a tie.
    Giocatore GetGiocatoreConPunteggioMaggiore() const;
    int GetDifferenzaPunteggi() const { return punteggioRosso - punteggioBlu; }

    void CalcolaDifficolta(TipoCalcoloDifficolta tipoCalcoloDifficolta = TipoCalcoloDifficolta::Elastico);
    Vec2 PrendiIntervalloDifficolta() const;
    void ImpostaDifficolta(float valore);

    void SetControlliCPU() const { SetControlliCPU(!CPU); }
    void SetControlliCPU(bool valore) const;

    void onFirstFrame() final { Avvio(); }

private:
    void CambiaPunteggio(Giocatore giocatore, int punteggio, TipoCalcoloDifficolta tipoCalcoloDifficolta);
    Routine VittoriaDopo(Giocatore giocatore, float tempoAttesa) const;
};

}  // namespace brenvale
