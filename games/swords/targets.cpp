/*
 * Places four targets, two at each end of the field, as triggers that carry no body of their own
 * and react to the blade layer alone.
 */
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "games/swords/Content.h"
#include "games/swords/TargetLook.h"
#include "games/swords/layout.h"
#include "games/swords/parts.h"

namespace brenvale::swords {

void targets(Node& root) {
    Node& all = root.child("Targets");
    for (const Giocatore end : kSides) {
        for (const float hand : {-1.F, 1.F}) {
            // Worked out as red sees it, then turned for the side: red's pair lies at y =
            // -kTarget.y, blue's at +kTarget.y.
            const Vec2 place = forSide(end, {hand * kTarget.x, -kTarget.y});
            Node& target = all.child("Target").at(Vec3(place, 0)).onLayer(kTargetLayer).tagged(kTargetTag);
            target.add<BoxCollider2D>(kTargetSize)->setTrigger().ignoreLayers(~LayerMask(kBladeLayer));
            target.add<TargetLook>()->picture = picture(target, art::target, Order::kPiece - 5)->node();
        }
    }
}

}  // namespace brenvale::swords
