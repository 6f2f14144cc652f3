#include "games/chess/test/ChessFixture.h"

namespace brenvale::chess {
namespace {

struct ChessComputer : ChessFixture {
    /// Such as "e7e5", or nothing for a pass.
    std::string answerTo(const std::string& pieces, float strength) {
        open(Difficolta::Easy);
        setUp(pieces, Giocatore::BLU);
        match().ImpostaDifficolta(strength);
        match().MossaCPU();
        return match().pezzoMosso
                   ? nameOf(*match().pezzoMosso->casella) + nameOf(*match().casellaDestinazione)
                   : "";
    }
};

TEST_F(ChessComputer, FollowsTheFirstRuleThatGivesAMove) {
    // It takes the king with the first attacker, though its own is attacked.
    EXPECT_EQ(answerTo("Ke1 Rh2 ra1 re8 kh8", 0), "a1e1");
    // It flees to the first safe square before it takes anything.
    EXPECT_EQ(answerTo("Ka1 Rh2 Pb6 rb8 kh8 Bb1", 1), "h8g7");
    // The square behind the king counts as safe, since the king still shields it.
    EXPECT_EQ(answerTo("Ka1 Re2 ke7", 1), "e7e8");
    // It takes the first piece, not the best.
    EXPECT_EQ(answerTo("Kh1 Pa4 Qg4 rd4 kb8", 1), "d4a4");
    // It saves an attacked piece.
    EXPECT_EQ(answerTo("Ka1 Rb2 Rh8 na8 kg5 pe6 pf6", 1), "a8c7");
    // When it is not alert it misses the queen, and makes for the king.
    EXPECT_EQ(answerTo("Kh1 Qa8 rd8", 0), "d8d1");
    // With no safe square it takes a risky one.
    EXPECT_EQ(answerTo("Kh1 Ra1 pa3", 0), "a3a2");
}

TEST_F(ChessComputer, PassesWhenEveryPieceIsBlocked) {
    EXPECT_EQ(answerTo("Kh1 Pa4 pa5", 1), "");
    EXPECT_EQ(match().turno, Giocatore::ROSSO);
    EXPECT_TRUE(match().canTap);
}

}  // namespace
}  // namespace brenvale::chess
