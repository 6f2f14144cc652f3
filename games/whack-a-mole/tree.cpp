#include "VelmoFramework/Scripts/input/ToccoVirtuale.h"
#include "app/content/Palette.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "games/whack-a-mole/Content.h"
#include "games/whack-a-mole/ControllerWhackAMole.h"
#include "games/whack-a-mole/entry.h"
#include "games/whack-a-mole/layout.h"
#include "games/whack-a-mole/parts.h"

namespace brenvale::whack_a_mole {
namespace {

/// Well below the pace's full count of blue moles, so that the moles still stay up long enough to be hit
/// when a slow computer lets the match run long.
constexpr int kWinningScore = 20;
/// Blue moles after which the pace is at its fastest.
constexpr int kFullPace = 80;
/// Seconds between pop-ups, shortest and longest: at the slowest pace, at the fastest, and before the first.
constexpr Vec2 kSlowPace{1.3F, 2};
constexpr Vec2 kFastPace{0.6F, 1};
constexpr Vec2 kFirstWait{0.3F, 0.8F};

/// One area over all that can be seen takes every finger, both players' and the computer's.
Ref<Touchable> field(Node& root, const Ref<ControllerWhackAMole>& match) {
    const Ref<Touchable> area = touchArea2D(root.child("Field"), {}, widestView(kField));
    area->eventiTocco.onPress.bind(match, &ControllerWhackAMole::Colpisci);
    return area;
}

Ref<ToccoVirtuale> computerFinger(Node& root, const Ref<Touchable>& area) {
    const Ref<ToccoVirtuale> finger = root.child("Computer finger").add<ToccoVirtuale>();
    finger->specificaTouchable = true;
    finger->listaTouchable.lista = {area};
    return finger;
}

}  // namespace

void tree(Node& root) {
    const Ref<ControllerWhackAMole> match = root.add<ControllerWhackAMole>();
    match->punteggioPerVincere = kWinningScore;
    match->raggioBuca = kHoleReach;
    match->difficoltaMassima = kFullPace;
    match->intervalloTempoFacile = kSlowPace;
    match->intervalloTempoDifficile = kFastPace;
    match->intervalloTempo = kFirstWait;
    match->suonoColpito = sound::bonk;
    match->suonoMancato = {sound::miss.begin(), sound::miss.end()};
    match->suonoTerra = sound::dirt;

    camera2D(root, kField, Palette::kLeaf);
    scenery(root, *match);
    holes(root, *match);
    match->toccoCPU = computerFinger(root, field(root, match));
}

}  // namespace brenvale::whack_a_mole
