#pragma once

#include <cctype>
#include <sstream>
#include <string>

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "games/chess/ControllerScacchi.h"
#include "games/chess/entry.h"
#include "tests/match/MatchTest.h"

namespace brenvale::chess {

/// Squares are "a1" to "h8". A piece is its letter and its square: "Ke1" is red's king and "ke8" blue's.
struct ChessFixture : GameTest<ControllerScacchi> {
    static constexpr std::string_view kLetters = "prnbqk";
    /// From a tap on the target until the next turn has opened.
    static constexpr double kMoveSeconds = 0.7;

    static Casella& square(std::string_view name) {
        return *match().TrovaCasella(name[0] - 'a', name[1] - '1');
    }
    static PezzoScacchi& pieceOn(std::string_view name) { return *square(name).pezzoSopra; }

    static std::string nameOf(const Casella& place) {
        return {static_cast<char>('a' + place.coordinate.x), static_cast<char>('1' + place.coordinate.y)};
    }

    /// Red's pieces and then blue's, each in board order.
    static std::string board() {
        std::string text;
        for (const Giocatore side : {Giocatore::ROSSO, Giocatore::BLU}) {
            for (const Ref<PezzoScacchi> piece : match().PrendiPezziViviGiocatore(side)) {
                const char letter = kLetters[static_cast<std::size_t>(piece->tipoPezzo)];
                text += text.empty() ? "" : " ";
                text += IsRosso(side) ? static_cast<char>(std::toupper(letter)) : letter;
                text += nameOf(*piece->casella);
            }
        }
        return text;
    }

    static std::string movesFrom(std::string_view name) {
        std::string text;
        for (const Casella* target : pieceOn(name).TrovaCaselleDovePossoMuovermi(false))
            text += (text.empty() ? "" : " ") + nameOf(*target);
        return text;
    }

    /// Replaces what is on the board by pieces that have never moved, but for pawns off their own rank.
    static void setUp(const std::string& pieces, Giocatore toMove = Giocatore::ROSSO) {
        match().poolPezzi->DisattivaTutti();
        for (auto& file : match().scacchiera) {
            for (Casella& place : file) place.pezzoSopra = {};
        }
        std::istringstream words(pieces);
        for (std::string word; words >> word;) {
            const auto type = kLetters.find(static_cast<char>(std::tolower(word[0])));
            match().GeneraPezzo(square(word.substr(1)), static_cast<PezzoScacchi::TipoPezzo>(type),
                                std::isupper(word[0]) != 0 ? Giocatore::ROSSO : Giocatore::BLU);
            if (word[0] == 'P') pieceOn(word.substr(1)).maiMosso = word[2] == '2';
            if (word[0] == 'p') pieceOn(word.substr(1)).maiMosso = word[2] == '7';
        }
        match().turno = toMove;
    }

    void open(std::optional<Difficolta> computer = kTwoPlayers) {
        start(entry(), computer);
        run().waitFor("the first turn", [] { return match().canTap; });
    }

    void tapOn(std::string_view name) { tap(square(name).coordinate.Centro()); }

    /// Plays moves such as "e2e4 e7e5" by finger.
    void play(const std::string& moves) {
        std::istringstream words(moves);
        for (std::string word; words >> word;) {
            tapOn(word.substr(0, 2));
            tapOn(word.substr(2));
            wait(kMoveSeconds);
        }
    }
};

}  // namespace brenvale::chess
