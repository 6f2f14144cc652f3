/*
 * Plays blue as the computer from prepared positions and reads the board before and after its
 * timed moves.
 */
#include "games/checkers/test/CheckersFixture.h"

namespace brenvale::checkers {
namespace {

using CheckersComputer = CheckersFixture;

TEST_F(CheckersComputer, AtFullStrengthItCrownsTheManThatIsOneStepAway) {
    open(Difficolta::Hard);
    match().ImpostaDifficolta(1);
    setUp("rh4 ba7 bc7 bd2 be7 bg7", Giocatore::BLU);
    wait(0.9);
    EXPECT_EQ(board(), "ba7 bc7 bd2 be7 bg7 rh4") << "it waits a second";
    wait(0.3);
    const std::string after = board();
    // The man on d2 can step to c1 or e1, and the capital B shows a king.
    EXPECT_TRUE(after.find("Bc1") != std::string::npos || after.find("Be1") != std::string::npos) << after;
}

TEST_F(CheckersComputer, ItGoesOnWithAChainAfterAPause) {
    open(Difficolta::Easy);
    setUp("ra1 rb4 rd6 be7", Giocatore::BLU);
    wait(1.1);
    // The man from e7 has jumped d6 and stands on c5, with b4 still to take.
    EXPECT_EQ(board(), "ra1 rb4 bc5");
    wait(0.8);
    EXPECT_EQ(board(), "ra1 ba3");
    wait(0.8);
    EXPECT_EQ(match().turno, Giocatore::ROSSO);
    EXPECT_TRUE(match().canTap);
}

}  // namespace
}  // namespace brenvale::checkers
