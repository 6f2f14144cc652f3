#include "app/content/Palette.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "games/archery/Content.h"
#include "games/archery/entry.h"
#include "games/archery/layout.h"
#include "games/archery/parts.h"

namespace brenvale::archery {
namespace {

constexpr int kWinningScore = 12;

}  // namespace

void tree(Node& root) {
    ControllerArchery& match = *root.add<ControllerArchery>();
    match.punteggioPerVincere = kWinningScore;
    match.suonoBersaglio = anyOf(sound::hit);

    camera2D(root, kField, Palette::kLeaf);
    scenery(root);
    backstops(root);
    patterns(root, match);
    match.arcoRosso = bow(root, match, Giocatore::ROSSO);
    match.arcoBlu = bow(root, match, Giocatore::BLU);
}

}  // namespace brenvale::archery
