#pragma once

#include <array>
#include <vector>

#include "VelmoFramework/Scripts/tween/Tween.h"
#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"

namespace brenvale {
class Camera;
class PoolSystem;
}  // namespace brenvale

namespace brenvale::tic_tac_toe {

/// Tic-tac-toe on a 3 by 3 grid: red places X, blue places O, and the first side to complete a line of three
/// wins the match. A full grid without a line is cleared and play goes on, so every match ends with a line.
/// The score display is not used.
///
/// Cells are numbered row by row, 0 to 8.
class ControllerTris : public ControllerLivello {
public:
    /// Cells of the board, and its rows, columns and diagonals.
    static constexpr int kNumeroCelle = 9;
    static constexpr int kNumeroTriplette = 8;

    /// A side's mark is its Giocatore plus one.
    enum class TipoTris { VUOTO = 0, X = 1, O = 2 };

    struct Cella {
        explicit Cella(int indice) : indiceCella(indice) {}

        /// What the cell holds, and its index on the board.
        TipoTris contenuto = TipoTris::VUOTO;
        int indiceCella;
    };

    /// One line of three cells.
    struct Tripletta {
        Tripletta(ControllerTris& controller, int indiceTripletta, std::array<int, 3> indiciCelle);

        /// The rules, the line's index, and its three cells.
        ControllerTris* controllerLivello;
        int indice;
        std::array<Cella*, 3> celle;

        /// All three cells hold the side's mark.
        bool IsVinto(Giocatore giocatore) const;
        /// The empty cell of a line where the side holds the other two, else -1.
        int PuoVincere(Giocatore giocatore) const;
        /// The empty cell of a line where the other side holds the other two, else -1.
        int PuoBloccare(Giocatore giocatore) const;

    private:
        int CellaMancante(TipoTris segno) const;
    };

    /// The cells of each line, by line index: rows, then columns, then the two diagonals.
    static constexpr std::array<std::array<int, 3>, kNumeroTriplette> kLinee{
        {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

    static constexpr TipoTris SegnoDi(Giocatore giocatore) {
        return static_cast<TipoTris>(static_cast<int>(giocatore) + 1);
    }

    // Set by the tree.
    /// Seconds of pause before each turn opens, and before the computer plays. Larger makes a slower match;
    /// at 0.4 or more a turn after a clearing opens only once the grid has stopped turning.
    float tempoAttesa = 1;
    /// Where the marks of cells 0 to 8 go.
    std::array<Ref<Node>, kNumeroCelle> posizioniGriglia;
    /// The grid, which turns once round as it is cleared.
    Ref<Node> trisTransform;
    /// The parent of the placed marks.
    Ref<Node> containerSegni;
    AudioClip suonoSegno;
    AudioClip suonoRigaBianca;
    /// One per line index, each drawn over its line, hidden until that line wins.
    std::array<Ref<Node>, kNumeroTriplette> righeBianche;
    /// Only the stored object of each is copied, the X and the O.
    Ref<PoolSystem> pool_X;
    Ref<PoolSystem> pool_O;

    // The state of the match.
    /// The side to move.
    Giocatore turno = Giocatore::ROSSO;
    /// Its background takes the colour of the side to move.
    Ref<Camera> telecamera;
    /// The latest fade of the background.
    TweenRef tweenColore;
    std::vector<Ref<Node>> listaSegni;
    std::vector<Cella> griglia;
    std::vector<Tripletta> tripletteDaControllare;

    void Avvio() override;
    void Inizializza() override;
    /// Draws the side that moves first.
    void Inizia();

    /// A tap on a cell, from its TrisTrigger.
    void Tocca(int numeroCella);
    /// Places a mark, by a finger or by the computer; a filled cell ignores it.
    void RiempiCella(int numeroCella, TipoTris tipoTris);
    void CambiaTurno();
    /// Clears a full grid, which turns once round, and hands the next move to the side that did not fill it.
    void Resetta();
    void VittoriaTris(Giocatore giocatore, const Tripletta& triplettaVittoria);
    /// Blue's move against the computer.
    void TurnoCPU();

    /// The first line in line order that the side has completed, else -1.
    int ControllaSeVinto(Giocatore giocatore) const;
    bool ControllaSePareggio() const { return IsGrigliaPiena(); }
    bool IsGrigliaPiena() const;

private:
    void ApriTocchi() { canTap = true; }
    void ProgrammaTurno();
    void SvuotaCelle();
    void MostraTurno() const;
    int CellaVuotaACaso() const;
};

}  // namespace brenvale::tic_tac_toe
