/*
 * Builds a match under the root it is given, adding the rules first because the patterns and both
 * bows are handed them and the rules in turn keep both bows.
 */
#include "app/content/Palette.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "games/archery/Content.h"
#include "games/archery/entry.h"
#include "games/archery/layout.h"
#include "games/archery/parts.h"

namespace brenvale::archery {
namespace {

constexpr int kWinningScore = 20;

}  // namespace

void tree(Node& root) {
    ControllerArchery& match = *root.add<ControllerArchery>();
    match.punteggioPerVincere = kWinningScore;
    match.suonoBersaglio = anyOf(sound::hit);
    // The computer's strength sets both its pauses and its aim; above about 0.8 it seldom misses.
    match.intervalloDifficoltaEasy = {0.15F, 0.4F};
    match.intervalloDifficoltaMedium = {0.6F, 0.78F};
    // Overlaps Medium from 0.68 to 0.78, so a Hard computer can be no stronger than a Medium one.
    match.intervalloDifficoltaHard = {0.68F, 0.86F};

    camera2D(root, kField, Palette::kLeaf);
    scenery(root);
    backstops(root);
    patterns(root, match);
    match.arcoRosso = bow(root, match, Giocatore::ROSSO);
    match.arcoBlu = bow(root, match, Giocatore::BLU);
}

}  // namespace brenvale::archery
