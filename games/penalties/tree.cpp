#include "VelmoFramework/Scripts/input/Tocco.h"
#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "app/content/Palette.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "games/penalties/Content.h"
#include "games/penalties/entry.h"
#include "games/penalties/layout.h"
#include "games/penalties/parts.h"

namespace brenvale::penalties {
namespace {

constexpr int kWinningScore = 3;

/// One area over the whole view, so that a finger that crosses the middle keeps moving. A swipe that starts
/// nearer the spot is a shot, and one that starts nearer the goal moves the keeper; as the view rolls over
/// for blue, each player shoots from their own end and keeps at the other.
void controls(Node& root, ControllerRigori& match) {
    const Ref<Touchable> area = touchArea2D(root, {}, widestView(kField));
    area->eventiTocco.onSwipe.bind(match, [rigori = Ref(match)](const Tocco& tocco) {
        if (tocco.posizioneInizialeWorld.y < kHalfway)
            rigori->OnSwipeTiratore(tocco);
        else
            rigori->OnSwipePortiere(tocco);
    });
}

}  // namespace

void tree(Node& root) {
    ControllerRigori& match = *root.add<ControllerRigori>();
    match.punteggioPerVincere = kWinningScore;
    match.suonoOvazione = sound::cheer;
    match.suonoFischio = sound::whistle;
    match.MyAudioSource = silentLoop(root.child("Crowd"), sound::crowd);

    match.telecamera = camera2D(root, kField, Palette::kLeaf);
    const Ref<Node> stand = scenery(root);
    const Ref<Node> net = goal(root, match);
    const Ref<SpriteRenderer> head = keeper(root, match);
    ball(root, match);
    show(root, match, stand, net, head);
    controls(root, match);
}

}  // namespace brenvale::penalties
