/*
 * Keeps the board's geometry: it fills the grid, turns coordinates into squares, finds pieces by
 * scanning, and works out where a piece may go. A lookup beyond the edge gives null instead of
 * failing, and the move search relies on that near the border. The search moves nothing, but it
 * does rewrite two flags on the piece it is given.
 */
#include <cmath>

#include "games/checkers/ControllerDama.h"

namespace brenvale::checkers {
namespace {

// Red advances towards larger y and blue towards smaller, so the first two steps are forward for
// red and the last two for blue.
constexpr Coordinata kNE{1, 1};
constexpr Coordinata kNW{-1, 1};
constexpr Coordinata kSE{1, -1};
constexpr Coordinata kSW{-1, -1};

/// Two squares apart along a diagonal are about 2.83; neighbours are about 1.41.
constexpr float kLongestStep = 1.5F;

/// The ways that a piece may go, in the order its list is built.
std::vector<Coordinata> directions(const PezzoDama& piece) {
    if (piece.isKing) return {kNE, kNW, kSE, kSW};
    if (IsRosso(piece.giocatore)) return {kNE, kNW};
    return {kSE, kSW};
}

Coordinata twice(Coordinata step) {
    return {2 * step.x, 2 * step.y};
}

}  // namespace

void ControllerDama::CreaScacchiera() {
    for (int x = 0; x < kLato; ++x) {
        for (int y = 0; y < kLato; ++y) *TrovaCasella(x, y) = Casella(x, y);
    }
}

bool ControllerDama::IsCoordinataFuoriDallaScacchiera(int x, int y) {
    return x < 0 || x >= kLato || y < 0 || y >= kLato;
}

Casella* ControllerDama::TrovaCasella(int x, int y) {
    if (IsCoordinataFuoriDallaScacchiera(x, y)) return nullptr;
    return &scacchiera[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

Casella* ControllerDama::Diagonale(const Casella& casella, Coordinata offset) {
    const Coordinata target = casella.coordinate + offset;
    return ControllaSeCasellaEsiste(target) ? TrovaCasella(target) : nullptr;
}

// Matches by address, not by side or rank. A piece that stands on no square gives null, so callers
// must expect that after a capture.
Casella* ControllerDama::PrendiCasella(const PezzoDama& pezzo) {
    for (auto& column : scacchiera) {
        for (Casella& square : column) {
            if (square.pezzoSopra.get() == &pezzo) return &square;
        }
    }
    return nullptr;
}

std::vector<Ref<PezzoDama>> ControllerDama::PrendiPezziGiocatore(Giocatore giocatore) const {
    std::vector<Ref<PezzoDama>> pieces;
    for (const auto& column : scacchiera) {
        for (const Casella& square : column) {
            if (square.IsOccupata() && square.pezzoSopra->giocatore == giocatore)
                pieces.push_back(square.pezzoSopra);
        }
    }
    return pieces;
}

std::vector<Ref<PezzoDama>> ControllerDama::PrendiTuttiPezzi() const {
    std::vector<Ref<PezzoDama>> pieces;
    for (const auto& column : scacchiera) {
        for (const Casella& square : column) {
            if (square.IsOccupata()) pieces.push_back(square.pezzoSopra);
        }
    }
    return pieces;
}

// Null for neighbours, where nothing lies between. From (2, 2) to (4, 4) the distance is about
// 2.83, and the halved sums give (3, 3).
Casella* ControllerDama::CasellaInMezzo(const Casella& casella1, const Casella& casella2) {
    if (distance(casella1.GetPosition(), casella2.GetPosition()) <= kLongestStep) return nullptr;
    return TrovaCasella((casella1.coordinate.x + casella2.coordinate.x) / 2,
                        (casella1.coordinate.y + casella2.coordinate.y) / 2);
}

// Captures are tried first, and plain steps only if there are none, so a list never mixes the two.
// It looks at this piece alone: whether another piece must capture is for the caller to settle. A
// piece off the board gets an empty list and both flags false.
Caselle ControllerDama::PrendiCaselleInCuiPuoMuoversi(PezzoDama& pezzo) {
    pezzo.puoMangiare = pezzo.puoMuoversi = false;
    Caselle moves;
    const Casella* from = PrendiCasella(pezzo);
    if (from == nullptr) return moves;

    for (const Coordinata step : directions(pezzo)) {
        const Casella* over = Diagonale(*from, step);
        Casella* landing = Diagonale(*from, twice(step));
        const bool isRival =
            over != nullptr && over->IsOccupata() && over->pezzoSopra->giocatore != pezzo.giocatore;
        // With a red man on (2, 2), a blue piece on (3, 3) and (4, 4) free, the list gets (4, 4).
        // A rival on the edge has no landing square, hence the null test.
        if (isRival && landing != nullptr && landing->IsLibera()) moves.push_back(landing);
    }
    pezzo.puoMangiare = !moves.empty();
    if (!pezzo.puoMangiare) {
        for (const Coordinata step : directions(pezzo)) {
            Casella* next = Diagonale(*from, step);
            if (next != nullptr && next->IsLibera()) moves.push_back(next);
        }
    }
    pezzo.puoMuoversi = !moves.empty();
    return moves;
}

}  // namespace brenvale::checkers
