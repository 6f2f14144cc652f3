#include "app/content/impactBursts.h"

#include <array>

#include "app/content/Content.h"
#include "app/content/Palette.h"
#include "app/game-parts/VFXManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale {
namespace {

constexpr float kSeconds = 0.35F;
constexpr int kPoolSize = 24;
// Degrees from the burst's up axis, in the order that leaves a directed burst its three front wedges.
constexpr std::array<float, 8> kWedgeAngles{0, 42, 92, 138, 181, 226, 318, 271};

void burst(Node& root) {
    const Ref<Impatto> impatto = root.add<Impatto>();
    Clip clip("Impatto", kSeconds);
    for (std::size_t i = 0; i < kWedgeAngles.size(); ++i) {
        Node& wedge = root.child("Spoke").turned(kWedgeAngles[i]).child("Wedge");
        impatto->spicchi.push_back(wedge.add<SpriteRenderer>(shared::art::burstWedge));
        const float reach = i % 2 == 0 ? 2.6F : 2.2F;
        clip.move(wedge, {{0, {0, 0.8F}}, {kSeconds * 0.3F, {0, reach * 0.75F}}, {kSeconds, {0, reach}}},
                  Ease::Linear);
        clip.squash(wedge, {{0, {0.8F, 0.6F}}, {kSeconds * 0.3F, {1, 1}}, {kSeconds, {0, 0.2F}}});
    }
    impatto->animazione = root.add<ClipPlayer>()->add(clip);
    impatto->sortingGroup = root.add<SortingGroup>();
}

}  // namespace

void impactBursts(Node& root) {
    root.child("Burst", burst);
    const Ref<PoolSystem> pool = root.add<PoolSystem>();
    pool->numeroOggetti = kPoolSize;
    pool->canExpand = false;  // The pool outlives every match, so it must not keep a wild one's size.

    const Ref<VFXManager> manager = root.add<VFXManager>();
    manager->pool = pool;
    manager->coloreNero = Palette::kInk;
}

}  // namespace brenvale
