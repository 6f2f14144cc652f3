#pragma once

#include <array>
#include <vector>

#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"
#include "games/checkers/Casella.h"
#include "games/checkers/PezzoDama.h"
#include "games/checkers/StatoDelGioco.h"

namespace brenvale {
class Camera;
class PoolSystem;
class Tocco;
}  // namespace brenvale

namespace brenvale::checkers {

/// A match of checkers on an 8 x 8 board seen from above, red from the lower edge and blue from the upper.
/// Men step and capture diagonally forward, one square at a time; a man that ends its move on the far rank
/// is crowned, and then steps and captures the same way in all four directions. A capture must be taken
/// when there is one, and a piece that has captured goes on while it can. A side loses with no piece left or
/// no move to make. The score display shows the pieces each side still has.
///
/// "Board order" is column by column from the left, each from red's end up.
class ControllerDama : public ControllerLivello {
public:
    /// Men that each side starts with.
    static constexpr int kPezziPerGiocatore = 12;
    /// The sound channel that the move and the capture share, so that a capture is heard alone.
    static constexpr int kCanaleMossa = 3;

    // Set by the tree.
    /// The pieces, taken as the board is set.
    Ref<PoolSystem> poolPezzi;
    /// The markers of the squares that the selected piece can reach.
    Ref<PoolSystem> poolEvidenziatori;
    AudioClip suonoSelezionato;
    /// One is drawn for each move.
    std::vector<AudioClip> suonoMosso;
    AudioClip suonoMangiato;
    AudioClip suonoPromosso;
    /// Its background takes the colour of the side to move.
    Ref<Camera> telecamera;

    // The state of the match.
    /// Indexed [x][y].
    std::array<std::array<Casella, kLato>, kLato> scacchiera;
    Giocatore turno = Giocatore::ROSSO;
    StatoDelGioco statoDelGioco = StatoDelGioco::Scelta;
    /// The selected piece's move list.
    Caselle listaCaselleEvidenziate;
    /// The pieces that the side to move may pick this turn.
    std::vector<Ref<PezzoDama>> listaPezziEligible;
    Ref<PezzoDama> pezzoSelezionato;
    /// The move being made captured.
    bool haMangiato = false;
    int numeroPezziRossi = kPezziPerGiocatore;
    int numeroPezziBlu = kPezziPerGiocatore;

    // The match.

    void Avvio() override;
    /// Taps stay closed until the first turn opens.
    void Inizializza() override {}
    /// Lays out both sides and opens the first turn. The tree calls it once, when the countdown is over.
    void GeneraPezzi();
    void GeneraPezzo(Casella& casella, Giocatore giocatore);
    void CambiaTurno();
    void IniziaTurno();
    /// Bound to the board's taps.
    void OnTap(const Tocco& tocco);
    /// Whether it selected the piece: only an eligible one.
    bool SelezionaPezzo(const Ref<PezzoDama>& pezzoToccato);
    bool ControllaSePezzoEligible(const Ref<PezzoDama>& pezzo) const;
    void EvidenziaCaselle(const Caselle& caselle) const;
    void RimuoviCaselleEvidenziate() const;
    void RimuoviSegnaliniObbligatori() const;
    void MuoviPezzo(const Ref<PezzoDama>& pezzoDaMuovere, Casella& casellaDestinazione);
    void UccidiPezzo(Casella& casella);
    void PromuoviPezzo(PezzoDama& pezzo) const;
    void FineTurno();

    /// Blue's move against the computer: a random eligible piece, or one about to be crowned.
    void MossaCPU();
    /// The next capture of a chain, to a random square of the list.
    void MossaCatenaCPU();

    /// Captures only when it has one; otherwise steps. Sets the piece's two flags.
    Caselle PrendiCaselleInCuiPuoMuoversi(PezzoDama& pezzo);

    // The board. A square that is off it is null.

    static bool IsCoordinataFuoriDallaScacchiera(int x, int y);
    static bool ControllaSeCasellaEsiste(Coordinata coordinata) {
        return !IsCoordinataFuoriDallaScacchiera(coordinata.x, coordinata.y);
    }
    Casella* TrovaCasella(int x, int y);
    Casella* TrovaCasella(Coordinata coordinata) { return TrovaCasella(coordinata.x, coordinata.y); }
    Casella* Diagonale(const Casella& casella, Coordinata offset);
    Casella* PrendiCasella(const PezzoDama& pezzo);
    std::vector<Ref<PezzoDama>> PrendiPezziGiocatore(Giocatore giocatore) const;
    std::vector<Ref<PezzoDama>> PrendiTuttiPezzi() const;
    /// Null for squares at most 1.5 apart.
    Casella* CasellaInMezzo(const Casella& casella1, const Casella& casella2);

    // Kept for bindings.
    void CambiaStato(StatoDelGioco stato) { statoDelGioco = stato; }
    static void SegnaPedinaComeObbligatoria(const PezzoDama& pezzo) { pezzo.SegnaComeObbligatorio(); }
    static bool ControllaSePezzoPuoMangiare(const PezzoDama& /*pezzo*/) { return true; }

private:
    void CreaScacchiera();
    void ColoraSfondo();
    /// Against the computer on blue's turn.
    bool TurnoCPU() const { return GiocaCPU(turno); }
};

}  // namespace brenvale::checkers
