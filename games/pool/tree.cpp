/*
 * Builds the pool scene: it adds the ControllerPool, sets its winning score, shot strengths,
 * computer levels and sounds, then passes that one controller to the functions that build the
 * rest.
 */
#include "app/content/Palette.h"
#include "app/content/kit/stage.h"
#include "games/pool/Content.h"
#include "games/pool/entry.h"
#include "games/pool/parts.h"

namespace brenvale::pool {
namespace {

constexpr Vec2 kField{24.75F, 2 * ControllerPool::kRestSize};

}  // namespace

void tree(Node& root) {
    ControllerPool& match = *root.add<ControllerPool>();
    // One more than a side's own balls, so clearing them does not yet win: the black is the last
    // point.
    match.punteggioPerVincere = kBallsPerSide + 1;
    match.potenzaLancio = 4.8F;
    match.potenzaMassima = 10;
    match.velocitaMassimaPerEntrareInBuca = 0;
    // Any weaker, and the computer's error is as long as its pull.
    match.intervalloDifficoltaEasy = {0.2F, 0.35F};
    match.intervalloDifficoltaMedium = {0.45F, 0.65F};
    match.intervalloDifficoltaHard = {0.9F, 1};
    match.suonoPallaInBuca = sound::pocket;
    match.fischio = root.add<AudioPlayer>(sound::foul);
    match.telecamera = camera2D(root, kField, Palette::kRed);

    scenery(root, match);
    table(root, match);
    balls(root, match);
    aiming(root, match);
}

}  // namespace brenvale::pool
