#pragma once

#include "VelmoFramework/Scripts/foundations/Enumerazioni.h"
#include "app/match/Giocatore.h"
#include "engine/render/SpriteRenderer.h"
#include "games/chess/Casella.h"

namespace brenvale::chess {

class ControllerScacchi;

/// A pooled piece. Its moves take no account of check: a king may be left, or put, under attack.
class PezzoScacchi : public Component {
public:
    enum class TipoPezzo { Pedone, Torre, Cavallo, Alfiere, Regina, Re };
    /// Kinds of piece, as TipoPezzo counts them.
    static constexpr std::size_t kNumeroTipi = 6;

    /// The sorting orders of the image.
    static constexpr int kOrdineARiposo = 20;
    static constexpr int kOrdineInMano = 30;
    /// The shadow's local x while the piece faces red.
    static constexpr float kScartoOmbra = -0.1F;

    /// Its image, and the image of its shadow.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> spriteRendererOmbra;

    /// Its side and kind, the square it stands on, and the rules.
    Giocatore giocatore = Giocatore::ROSSO;
    TipoPezzo tipoPezzo = TipoPezzo::Pedone;
    Casella* casella = nullptr;
    Ref<ControllerScacchi> controller;
    /// It has not moved yet, so a king or a rook may still castle and a pawn may go two squares.
    bool maiMosso = true;
    /// A pawn whose latest move was of two squares.
    bool avanzatoDiDueCase = false;

    void Inizializza(TipoPezzo tipo, Giocatore proprietario, Casella& partenza, ControllerScacchi& partita);
    /// Turns the image so that it is upright for that side.
    void Gira(Giocatore direzioneGiocatore) const;
    void Promuovi();
    /// Takes the piece out of sight and off its owner's count. Its square is the caller's to empty.
    void Muori() const;

    // Move lists. The computer takes the first match, so their order is part of the rules.

    /// With `attacco` castling is left out, which keeps the attack test from calling itself.
    Caselle TrovaCaselleDovePossoMuovermi(bool attacco) const;
    Caselle TrovaCaselleInLinea(Direzione2D direzione, int lunghezzaRaggio) const;
    Caselle TrovaCaselleCavallo() const;
    /// Marks the en-passant square that it lists.
    Caselle TrovaCasellePedone() const;
    /// Marks the squares that it lists.
    Caselle TrovaCaselleArrocco() const;

private:
    void ImpostaTipo(TipoPezzo tipo);
    Caselle TrovaCaselleInLinee(std::initializer_list<Direzione2D> direzioni, int lunghezzaRaggio) const;
    Caselle TrovaCaselleRe(bool attacco) const;
    /// Null when that side's castling is not open.
    Casella* PreparaArrocco(int colonnaTorre) const;
    bool PuoPrendereEnPassant(int colonna) const;
    bool HaUnAvversario(const Casella& bersaglio) const;
};

}  // namespace brenvale::chess
