/*
 * Builds the list of squares that a piece can move to, with one method for each pattern of
 * movement. TrovaCaselleDovePossoMuovermi picks the pattern by kind. Sliding pieces and the king
 * share the line walk, while knights and pawns look squares up directly. Castling asks the match
 * whether squares are attacked, and the match answers by building the opponent's lists in attack
 * mode. Listing en passant or castling also marks the target square, although the methods are
 * const.
 */
#include <array>

#include "games/chess/ControllerScacchi.h"

namespace brenvale::chess {
namespace {

using enum Direzione2D;

constexpr std::array<Coordinata, 8> kKnightJumps{
    {{1, 2}, {-1, 2}, {2, 1}, {2, -1}, {-1, -2}, {1, -2}, {-2, -1}, {-2, 1}}};
constexpr std::initializer_list<Direzione2D> kEveryWay{Nord, NordEst,  Est,   SudEst,
                                                       Sud,  SudOvest, Ovest, NordOvest};
// Castling measures from this file and not from the king's own square, so an unmoved king has to
// stand here.
constexpr int kKingFile = 4;

void append(Caselle& list, const Caselle& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

Caselle PezzoScacchi::TrovaCaselleDovePossoMuovermi(bool attacco) const {
    switch (tipoPezzo) {
        case TipoPezzo::Pedone: return TrovaCasellePedone();
        case TipoPezzo::Torre: return TrovaCaselleInLinee({Nord, Est, Sud, Ovest}, kLato);
        case TipoPezzo::Cavallo: return TrovaCaselleCavallo();
        case TipoPezzo::Alfiere: return TrovaCaselleInLinee({NordEst, SudEst, SudOvest, NordOvest}, kLato);
        case TipoPezzo::Regina: return TrovaCaselleInLinee(kEveryWay, kLato);
        case TipoPezzo::Re: return TrovaCaselleRe(attacco);
    }
    return {};
}

Caselle PezzoScacchi::TrovaCaselleInLinea(Direzione2D direzione, int lunghezzaRaggio) const {
    Caselle list;
    Casella* next = controller->TrovaCasellaAdiacente(*casella, direzione);
    // Each step that does not end the walk adds one square, so the list's size is also the number
    // of steps taken.
    while (next != nullptr && std::ssize(list) < lunghezzaRaggio) {
        if (next->IsLibera() || HaUnAvversario(*next)) list.push_back(next);
        // An occupied square ends the line after it was listed or refused. A rook on (0, 0) with
        // an opponent on (0, 3) gets (0, 1), (0, 2) and (0, 3) to the north.
        if (!next->IsLibera()) break;
        next = controller->TrovaCasellaAdiacente(*next, direzione);
    }
    return list;
}

Caselle PezzoScacchi::TrovaCaselleInLinee(std::initializer_list<Direzione2D> direzioni,
                                          int lunghezzaRaggio) const {
    Caselle list;
    for (const Direzione2D direzione : direzioni)
        append(list, TrovaCaselleInLinea(direzione, lunghezzaRaggio));
    return list;
}

Caselle PezzoScacchi::TrovaCaselleRe(bool attacco) const {
    // The limit of 1 holds for each direction separately, so a king away from the edges has up to
    // eight squares.
    Caselle list = TrovaCaselleInLinee(kEveryWay, 1);
    if (!attacco) append(list, TrovaCaselleArrocco());
    return list;
}

Caselle PezzoScacchi::TrovaCaselleCavallo() const {
    Caselle list;
    for (const Coordinata jump : kKnightJumps) {
        Casella* target = controller->TrovaCasella(casella->coordinate + jump);
        if (target != nullptr && (target->IsLibera() || HaUnAvversario(*target))) list.push_back(target);
    }
    return list;
}

Caselle PezzoScacchi::TrovaCasellePedone() const {
    Caselle list;
    const auto [x, y] = casella->coordinate;
    const int forward = IsRosso(giocatore) ? 1 : -1;
    for (const int file : {x + 1, x - 1}) {
        Casella* diagonal = controller->TrovaCasella(file, y + forward);
        if (diagonal == nullptr) continue;
        // The diagonal exists at this point, so its file is on the board, which
        // PuoPrendereEnPassant relies on when it looks beside the pawn.
        const bool inPassing = diagonal->IsLibera() && PuoPrendereEnPassant(file);
        if (inPassing) diagonal->enPassant = true;
        if (inPassing || HaUnAvversario(*diagonal)) list.push_back(diagonal);
    }
    for (int steps = 1; steps <= (maiMosso ? 2 : 1); ++steps) {
        Casella* ahead = controller->TrovaCasella(x, y + steps * forward);
        // Stopping at the first blocked square keeps an unmoved pawn from jumping. From (3, 1) a
        // red one gets (3, 2) and (3, 3), but neither if (3, 2) is taken.
        if (ahead == nullptr || !ahead->IsLibera()) break;
        list.push_back(ahead);
    }
    return list;
}

bool PezzoScacchi::PuoPrendereEnPassant(int colonna) const {
    const Ref<PezzoScacchi> beside = controller->TrovaCasella(colonna, casella->coordinate.y)->pezzoSopra;
    // The null test comes first because an empty square would equal a last-moved piece that is not
    // set yet. The two-square flag counts only for the opponent's latest mover: if that pawn went
    // from (5, 6) to (5, 4), a red pawn on (4, 4) can take on (5, 5).
    return beside && beside == controller->UltimoPezzoMosso(Inverso(giocatore)) && beside->avanzatoDiDueCase;
}

Caselle PezzoScacchi::TrovaCaselleArrocco() const {
    Caselle list;
    // The attack test asks for the opponent's lists without castling, so it cannot come back here.
    if (!maiMosso || controller->IsCasellaSottoAttacco(casella, Inverso(giocatore))) return list;
    for (const int rookFile : {kLato - 1, 0}) {
        if (Casella* target = PreparaArrocco(rookFile)) list.push_back(target);
    }
    return list;
}

Casella* PezzoScacchi::PreparaArrocco(int colonnaTorre) const {
    const auto onRank = [this](int file) { return controller->TrovaCasella(file, casella->coordinate.y); };
    const Ref<PezzoScacchi> rook = onRank(colonnaTorre)->pezzoSopra;
    if (!rook || rook->tipoPezzo != TipoPezzo::Torre || rook->giocatore != giocatore || !rook->maiMosso)
        return nullptr;

    // Every square between the two counts, also the one that only the rook crosses.
    const int way = colonnaTorre > kKingFile ? 1 : -1;
    for (int file = kKingFile + way; file != colonnaTorre; file += way) {
        if (!onRank(file)->IsLibera() || controller->IsCasellaSottoAttacco(onRank(file), Inverso(giocatore)))
            return nullptr;
    }
    // The king moves two files and the rook lands on the one it crossed. With the rook on file 0,
    // files 3, 2 and 1 are tested, the king goes to 2 and the rook to 3.
    Casella* target = onRank(kKingFile + 2 * way);
    target->arrocco = true;
    target->torreArrocco = rook;
    target->casellaDoveLaTorreDeveAndareDopoArrocco = onRank(kKingFile + way);
    return target;
}

bool PezzoScacchi::HaUnAvversario(const Casella& bersaglio) const {
    return !bersaglio.IsLibera() && bersaglio.pezzoSopra->giocatore != giocatore;
}

}  // namespace brenvale::chess
