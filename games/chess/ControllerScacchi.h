#pragma once

#include <array>
#include <vector>

#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"
#include "games/chess/PezzoScacchi.h"

namespace brenvale {
class AudioPlayer;
class Camera;
class ParticleEmitter;
class PoolSystem;
class Tocco;
}  // namespace brenvale

namespace brenvale::chess {

/// A match of chess with no rule of check: a side loses when its king is captured. The score display shows
/// the pieces that each side has left.
///
/// "Board order" is file by file from the left, each from red's end up.
class ControllerScacchi : public ControllerLivello {
public:
    using TipoPezzo = PezzoScacchi::TipoPezzo;
    /// Pieces that each side starts with.
    static constexpr int kPezziPerGiocatore = 16;

    /// The pieces, taken as the board is set, and the markers of the squares that the selected piece can
    /// reach.
    Ref<PoolSystem> poolPezzi;
    Ref<PoolSystem> poolEvidenziatori;
    /// In the order of TipoPezzo.
    std::array<Sprite, PezzoScacchi::kNumeroTipi> spritePezzi;
    AudioClip suonoSelezionato;
    std::vector<AudioClip> suonoMosso;
    AudioClip suonoMangiato;
    AudioClip suonoPromosso;
    /// Its background takes the colour of the side to move.
    Ref<Camera> telecamera;
    Ref<ParticleEmitter> avvertimentoScacco;
    /// Loops from the start, at volume 0 until a king is attacked.
    Ref<AudioPlayer> audioTremolo;

    /// Indexed [x][y].
    std::array<std::array<Casella, kLato>, kLato> scacchiera;
    Giocatore turno = Giocatore::ROSSO;
    bool pedinaInMano = false;
    Ref<PezzoScacchi> pezzoSelezionato;
    Caselle listaCaselleEvidenziate;
    Ref<PezzoScacchi> pezzoMosso;
    Casella* casellaDestinazione = nullptr;
    Ref<PezzoScacchi> ultimoPezzoMossoRosso;
    Ref<PezzoScacchi> ultimoPezzoMossoBlu;
    /// Found by the latest attack test that answered true.
    Ref<PezzoScacchi> pezzoCheAttacca;
    int numeroPezziRossi = kPezziPerGiocatore;
    int numeroPezziBlu = kPezziPerGiocatore;

    // The match.

    void Avvio() override;
    /// Taps stay closed until the first turn opens.
    void Inizializza() override {}
    /// Lays out both armies and opens the first turn. The tree calls it once, after Avvio.
    void GeneraPezzi();
    void GeneraPezzo(Casella& casella, TipoPezzo tipoPezzo, Giocatore giocatore);
    void CambiaTurno();
    void GiraPezzi(Giocatore direzioneGiocatore);

    void OnTap(const Tocco& tocco);
    void OnBeginDrag(const Tocco& /*tocco*/) {}
    void OnEndDrag(const Tocco& /*tocco*/) {}
    void SelezionaPedina(const Casella& casellaToccata);
    void DeselezionaPedina();
    void EvidenziaCaselle(const Caselle& caselle) const;
    void RimuoviCaselleEvidenziate() const;

    /// Starts a move, which goes on by itself through the next three steps.
    void MuoviPezzoSelezionato(Casella& casella);
    void MossaFinita();
    void AnimazioneFinita() const;
    void ControlliDopoLaMossa();

    /// Plays blue's move, or passes when it finds none.
    void MossaCPU();

    // The board. A square that is off it is null.

    static bool IsCoordinataFuoriDallaScacchiera(Coordinata coordinata);
    static Coordinata ClampaCoordinate(Coordinata coordinata);
    Casella* TrovaCasella(Coordinata coordinata);
    Casella* TrovaCasella(int x, int y) { return TrovaCasella({x, y}); }
    Casella* TrovaCasellaAdiacente(const Casella& casella, Direzione2D direzione);
    /// In board order.
    std::vector<Ref<PezzoScacchi>> PrendiPezziViviGiocatore(Giocatore giocatore) const;
    Casella* PrendiCasellaRe(Giocatore giocatore) const;
    bool IsReVivo(Giocatore giocatore) const { return PrendiCasellaRe(giocatore) != nullptr; }
    Ref<PezzoScacchi>& UltimoPezzoMosso(Giocatore giocatore);
    /// A piece attacks just the squares that it could move to now: so never one that its own side holds,
    /// and for a pawn the empty square ahead, but not an empty diagonal one.
    bool IsCasellaSottoAttacco(const Casella* casella, Giocatore giocatoreCheAttacca);
    /// Goes by the piece's own side.
    static bool IsOnTraversaAvversaria(const PezzoScacchi& pezzo, Giocatore giocatore);
    /// Both give 0 when either square is null.
    static int GetDistanzaCaselle(const Casella* casellaA, const Casella* casellaB, Asse asse);
    static float PrendiDistanza(const Casella* casellaA, const Casella* casellaB);
    void SvuotaCaselleEnPassant();
    void SvuotaCaselleArrocco();

private:
    void CreaScacchiera();
    void Schiera(Giocatore giocatore);
    void ColoraSfondo();
    void Cattura();
    void Arrocca() const;
    void AvvertiDelloScacco();

    // The computer's rules. Each tells whether it made a move.
    bool CPUCattura(Casella* casella);
    bool CPUScappaColRe();
    bool CPUCatturaUnPezzo();
    bool CPUSalvaUnPezzo();
    bool CPUCercaACaso();
    bool CPUAvanza(const PezzoScacchi& pezzo);
    void CPUMuovi(const PezzoScacchi& pezzo, Casella& casella);
    Caselle CaselleSicure(const PezzoScacchi& pezzo);
};

}  // namespace brenvale::chess
