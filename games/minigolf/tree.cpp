#include "app/content/Palette.h"
#include "app/content/kit/stage.h"
#include "games/minigolf/Content.h"
#include "games/minigolf/entry.h"
#include "games/minigolf/layout.h"
#include "games/minigolf/parts.h"

namespace brenvale::minigolf {

void tree(Node& root) {
    ControllerMinigolf& match = *root.add<ControllerMinigolf>();
    /// The lead that wins, from the eighth shot on; more makes longer matches.
    match.punteggioPerVincere = 2;
    match.modificatorePotenza = 5;
    match.potenzaMinima = 1;
    match.potenzaMassima = kLongestPull;
    match.potenzaMassimaCPUEasy = 3.5F;
    match.potenzaMassimaCPUMedium = 4.2F;
    match.potenzaMassimaCPUHard = kLongestPull;
    match.rimbalziPrimaDiFermarsi = 4;
    match.tempoFrenata = 1.5F;
    match.raggioPallina = kBallRadius;
    match.suonoPallaInBuca = sound::holed;
    // A miss of one unit at the release point is a few degrees: the levels need to lie close together.
    match.intervalloDifficoltaMedium = {0.72F, 0.86F};
    // Above about 0.92 it holes nearly every shot, and a lead of two is then out of reach.
    match.intervalloDifficoltaHard = {0.8F, 0.92F};
    camera2D(root, kField, Palette::kLeaf);

    scenery(root, match);
    course(root, match);
    pieces(root, match);
    aiming(root, match);
}

}  // namespace brenvale::minigolf
