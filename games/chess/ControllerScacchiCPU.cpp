/*
 * Chooses and plays blue's move by trying rules in a fixed order until one reports that it moved.
 * Taking red's king comes first, then moving blue's king out of attack, then, by chance, a capture
 * or a rescue, and last a random piece. The rules share one attack test, which leaves the attacker
 * it found in pezzoCheAttacca, and they all move through CPUMuovi.
 */
#include <algorithm>

#include "VelmoFramework/Scripts/foundations/ValoriCasuali.h"
#include "engine/math/Random.h"
#include "games/chess/ControllerScacchi.h"

namespace brenvale::chess {
namespace {

using enum Giocatore;
using VelmoFramework::ElementoCasuale;

// Pieces are drawn with replacement, so a blocked one can come up again. The cap ends the search
// when no blue piece can move.
constexpr int kMostAttempts = 500;

}  // namespace

void ControllerScacchi::MossaCPU() {
    if (CPUCattura(PrendiCasellaRe(ROSSO)) || CPUScappaColRe()) return;
    // One roll covers both rules below, so a turn either considers captures and rescues or skips
    // both.
    const bool isAlert = Random::value() <= difficoltaCalcolata;
    if (isAlert && (CPUCatturaUnPezzo() || CPUSalvaUnPezzo())) return;
    if (!CPUCercaACaso()) CambiaTurno();
}

bool ControllerScacchi::CPUCattura(Casella* casella) {
    if (!IsCasellaSottoAttacco(casella, BLU)) return false;
    // The true answer has just set pezzoCheAttacca. Read it before another attack test can replace
    // it.
    CPUMuovi(*pezzoCheAttacca, *casella);
    return true;
}

bool ControllerScacchi::CPUScappaColRe() {
    const Casella* king = PrendiCasellaRe(BLU);
    // With no king the square is null and the test answers false, so king is dereferenced below
    // only when it exists.
    if (!IsCasellaSottoAttacco(king, ROSSO)) return false;
    const Caselle safe = CaselleSicure(*king->pezzoSopra);
    if (safe.empty()) return false;
    CPUMuovi(*king->pezzoSopra, *safe.front());
    return true;
}

bool ControllerScacchi::CPUCatturaUnPezzo() {
    for (const Ref<PezzoScacchi> prey : PrendiPezziViviGiocatore(ROSSO)) {
        if (CPUCattura(prey->casella)) return true;
    }
    return false;
}

bool ControllerScacchi::CPUSalvaUnPezzo() {
    for (const Ref<PezzoScacchi> piece : PrendiPezziViviGiocatore(BLU)) {
        if (!IsCasellaSottoAttacco(piece->casella, ROSSO)) continue;
        const Caselle safe = CaselleSicure(*piece);
        if (safe.empty()) continue;
        CPUMuovi(*piece, *ElementoCasuale(safe));
        return true;
    }
    return false;
}

bool ControllerScacchi::CPUCercaACaso() {
    const std::vector<Ref<PezzoScacchi>> pieces = PrendiPezziViviGiocatore(BLU);
    for (int attempt = 0; attempt < kMostAttempts && !pieces.empty(); ++attempt) {
        if (CPUAvanza(*ElementoCasuale(pieces))) return true;
    }
    return false;
}

/// To the safe square nearest red's king; with none safe, anywhere.
bool ControllerScacchi::CPUAvanza(const PezzoScacchi& pezzo) {
    const Caselle moves = pezzo.TrovaCaselleDovePossoMuovermi(/*attacco=*/false);
    if (moves.empty()) return false;
    const Caselle safe = CaselleSicure(pezzo);
    const auto fromKing = [king = PrendiCasellaRe(ROSSO)](const Casella* square) {
        return PrendiDistanza(square, king);
    };
    // std::ranges::min needs a non-empty list, so the empty case is split off first. On a tie the
    // square listed first wins.
    CPUMuovi(pezzo, safe.empty() ? *ElementoCasuale(moves) : *std::ranges::min(safe, {}, fromKing));
    return true;
}

void ControllerScacchi::CPUMuovi(const PezzoScacchi& pezzo, Casella& casella) {
    SelezionaPedina(*pezzo.casella);
    MuoviPezzoSelezionato(casella);
}

/// Judged with the piece still where it stands, so a square that it shields counts as safe.
Caselle ControllerScacchi::CaselleSicure(const PezzoScacchi& pezzo) {
    Caselle moves = pezzo.TrovaCaselleDovePossoMuovermi(/*attacco=*/false);
    std::erase_if(moves, [this](const Casella* square) { return IsCasellaSottoAttacco(square, ROSSO); });
    return moves;
}

}  // namespace brenvale::chess
