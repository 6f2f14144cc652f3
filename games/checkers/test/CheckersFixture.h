#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "app/shell/Controller.h"
#include "games/checkers/ControllerDama.h"
#include "games/checkers/entry.h"
#include "tests/match/MatchTest.h"

namespace brenvale::checkers {

/// Squares are "a1" to "h8", with a1 red's lower left corner. A piece is a letter and its square: "r" and "b"
/// are red's and blue's men, "R" and "B" their kings, so "rc3 Bd4" is a red man on c3 and a blue king on d4.
struct CheckersFixture : GameTest<ControllerDama> {
    /// From the tap on the target until the next turn has opened.
    static constexpr double kMoveSeconds = 0.9;

    static Casella& square(std::string_view name) {
        return *match().TrovaCasella(name[0] - 'a', name[1] - '1');
    }
    static PezzoDama& pieceOn(std::string_view name) { return *square(name).pezzoSopra; }
    static std::string nameOf(const Casella& place) {
        return {static_cast<char>('a' + place.coordinate.x), static_cast<char>('1' + place.coordinate.y)};
    }
    static std::string names(const Caselle& squares) {
        std::string text;
        for (const Casella* each : squares) text += (text.empty() ? "" : " ") + nameOf(*each);
        return text;
    }

    /// All pieces in board order.
    static std::string board() {
        std::string text;
        for (const Ref<PezzoDama>& piece : match().PrendiTuttiPezzi()) {
            const char letter = IsRosso(piece->giocatore) ? 'r' : 'b';
            text += text.empty() ? "" : " ";
            text += piece->isKing ? static_cast<char>(std::toupper(letter)) : letter;
            text += nameOf(*match().PrendiCasella(*piece));
        }
        return text;
    }
    static std::string movesFrom(std::string_view name) {
        return names(match().PrendiCaselleInCuiPuoMuoversi(pieceOn(name)));
    }
    static std::string eligible() {
        std::string text;
        for (const Ref<PezzoDama>& piece : match().listaPezziEligible)
            text += (text.empty() ? "" : " ") + nameOf(*match().PrendiCasella(*piece));
        return text;
    }
    static std::string marked() {
        std::string text;
        for (const Ref<PezzoDama>& piece : match().PrendiTuttiPezzi()) {
            if (piece->selettore->isActive())
                text += (text.empty() ? "" : " ") + nameOf(*match().PrendiCasella(*piece));
        }
        return text;
    }
    static long litSquares() {
        return std::ranges::count_if(match().poolEvidenziatori->oggettiPool,
                                     [](const Ref<Node>& marker) { return marker->isActive(); });
    }

    /// Replaces the board by these pieces, and opens a turn for `toMove` with its counts taken from the
    /// board.
    static void setUp(const std::string& pieces, Giocatore toMove = Giocatore::ROSSO) {
        match().RimuoviCaselleEvidenziate();
        match().poolPezzi->DisattivaTutti();
        for (auto& column : match().scacchiera) {
            for (Casella& place : column) place.Svuota();
        }
        std::istringstream words(pieces);
        for (std::string word; words >> word;) {
            const bool isRed = std::tolower(word[0]) == 'r';
            match().GeneraPezzo(square(word.substr(1)), isRed ? Giocatore::ROSSO : Giocatore::BLU);
            pieceOn(word.substr(1)).isKing = std::isupper(word[0]) != 0;
        }
        match().numeroPezziRossi = static_cast<int>(match().PrendiPezziGiocatore(Giocatore::ROSSO).size());
        match().numeroPezziBlu = static_cast<int>(match().PrendiPezziGiocatore(Giocatore::BLU).size());
        match().controller->Punto(Giocatore::ROSSO, match().numeroPezziRossi);
        match().controller->Punto(Giocatore::BLU, match().numeroPezziBlu);
        match().turno = Inverso(toMove);
        match().CambiaTurno();
    }

    void open(std::optional<Difficolta> computer = kTwoPlayers, RunSettings settings = {}) {
        start(entry(), computer, std::move(settings));
        run().waitFor("the first turn", [] { return match().canTap; });
    }

    void tapOn(std::string_view name) { tap(square(name).GetPosition()); }

    /// Plays moves by finger: "c3d4" is a step, "c3e5g7" a chain of two captures.
    void play(const std::string& moves) {
        std::istringstream words(moves);
        for (std::string word; words >> word;) {
            for (std::size_t at = 0; at + 2 <= word.size(); at += 2) tapOn(word.substr(at, 2));
            wait(kMoveSeconds);
        }
    }
};

}  // namespace brenvale::checkers
