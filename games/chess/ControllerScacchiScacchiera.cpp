/*
 * Answers questions about the squares: which one lies at a coordinate or next to another, which
 * pieces a side has, where its king is and whether a square is attacked. Lookups go through
 * TrovaCasella, which turns a coordinate off the board into null. The squares themselves are the
 * only record of living pieces, so the piece, king and attack queries all scan them. The attack
 * query also stores the attacker, and the two clearing methods wipe marks that move lists leave
 * behind.
 */
#include <algorithm>
#include <cstdlib>

#include "games/chess/ControllerScacchi.h"

namespace brenvale::chess {
namespace {

/// In the order of Direzione2D.
constexpr std::array<Coordinata, 8> kSteps{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

}  // namespace

void ControllerScacchi::CreaScacchiera() {
    for (int x = 0; x < kLato; ++x) {
        for (int y = 0; y < kLato; ++y) *TrovaCasella(x, y) = Casella(x, y);
    }
}

bool ControllerScacchi::IsCoordinataFuoriDallaScacchiera(Coordinata coordinata) {
    // A coordinate on the board clamps to itself. (-1, 3) becomes (0, 3), which differs, so it is
    // off.
    return ClampaCoordinate(coordinata) != coordinata;
}

Coordinata ControllerScacchi::ClampaCoordinate(Coordinata coordinata) {
    return {std::clamp(coordinata.x, 0, kLato - 1), std::clamp(coordinata.y, 0, kLato - 1)};
}

Casella* ControllerScacchi::TrovaCasella(Coordinata coordinata) {
    // This has to precede the casts, which would turn a negative coordinate into a huge index.
    if (IsCoordinataFuoriDallaScacchiera(coordinata)) return nullptr;
    return &scacchiera[static_cast<std::size_t>(coordinata.x)][static_cast<std::size_t>(coordinata.y)];
}

Casella* ControllerScacchi::TrovaCasellaAdiacente(const Casella& casella, Direzione2D direzione) {
    return TrovaCasella(casella.coordinate + kSteps.at(static_cast<std::size_t>(direzione)));
}

std::vector<Ref<PezzoScacchi>> ControllerScacchi::PrendiPezziViviGiocatore(Giocatore giocatore) const {
    std::vector<Ref<PezzoScacchi>> pieces;
    pieces.reserve(kPezziPerGiocatore);
    for (const auto& file : scacchiera) {
        for (const Casella& square : file) {
            // A free square has no piece to ask for its side, so IsLibera is tested first.
            if (!square.IsLibera() && square.pezzoSopra->giocatore == giocatore)
                pieces.push_back(square.pezzoSopra);
        }
    }
    return pieces;
}

Casella* ControllerScacchi::PrendiCasellaRe(Giocatore giocatore) const {
    for (const Ref<PezzoScacchi> piece : PrendiPezziViviGiocatore(giocatore)) {
        if (piece->tipoPezzo == TipoPezzo::Re) return piece->casella;
    }
    return nullptr;
}

Ref<PezzoScacchi>& ControllerScacchi::UltimoPezzoMosso(Giocatore giocatore) {
    return IsRosso(giocatore) ? ultimoPezzoMossoRosso : ultimoPezzoMossoBlu;
}

bool ControllerScacchi::IsCasellaSottoAttacco(const Casella* casella, Giocatore giocatoreCheAttacca) {
    if (casella == nullptr) return false;
    // The search stops at the first attacker in board order, and a false answer leaves the
    // previous pezzoCheAttacca in place. Squares are compared by address, so the pointer must be
    // to a square of scacchiera, not to a copy.
    for (const Ref<PezzoScacchi> piece : PrendiPezziViviGiocatore(giocatoreCheAttacca)) {
        const Caselle reach = piece->TrovaCaselleDovePossoMuovermi(/*attacco=*/true);
        if (std::ranges::find(reach, casella) == reach.end()) continue;
        pezzoCheAttacca = piece;
        return true;
    }
    return false;
}

bool ControllerScacchi::IsOnTraversaAvversaria(const PezzoScacchi& pezzo, Giocatore /*giocatore*/) {
    // Red advances towards higher y and blue towards 0, so each side's far rank is the other's
    // end.
    return pezzo.casella->coordinate.y == (IsRosso(pezzo.giocatore) ? kLato - 1 : 0);
}

int ControllerScacchi::GetDistanzaCaselle(const Casella* casellaA, const Casella* casellaB, Asse asse) {
    if (casellaA == nullptr || casellaB == nullptr) return 0;
    const Coordinata a = casellaA->coordinate;
    const Coordinata b = casellaB->coordinate;
    // Between (1, 2) and (4, 6) this gives 4 along Y and 3 along the other axis.
    return std::abs(asse == Asse::Y ? a.y - b.y : a.x - b.x);
}

float ControllerScacchi::PrendiDistanza(const Casella* casellaA, const Casella* casellaB) {
    if (casellaA == nullptr || casellaB == nullptr) return 0;
    return distance(casellaA->coordinate.Centro(), casellaB->coordinate.Centro());
}

void ControllerScacchi::SvuotaCaselleEnPassant() {
    for (auto& file : scacchiera) {
        for (Casella& square : file) square.enPassant = false;
    }
}

void ControllerScacchi::SvuotaCaselleArrocco() {
    // PreparaArrocco sets these three fields together, so they are cleared together and no square
    // keeps a rook from an earlier position.
    for (auto& file : scacchiera) {
        for (Casella& square : file) {
            square.arrocco = false;
            square.torreArrocco = {};
            square.casellaDoveLaTorreDeveAndareDopoArrocco = nullptr;
        }
    }
}

}  // namespace brenvale::chess
