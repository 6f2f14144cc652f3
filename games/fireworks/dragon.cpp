#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/fireworks/Content.h"
#include "games/fireworks/DragoCinese.h"
#include "games/fireworks/layout.h"
#include "games/fireworks/parts.h"

namespace brenvale::fireworks {
namespace {

/// Degrees that the head and body tilt at the top and the bottom of the wave.
constexpr float kTilt = 22;
constexpr int kHeadOrder = Order::kAbove - 5;
/// The crests and feet, behind the whole body.
constexpr int kSpinesOrder = kHeadOrder - 30;
/// The jaw turns about its hinge, below and behind the snout, in world units from the head's middle.
constexpr Vec3 kHinge{-0.15F, -0.18F, 0};

void head(Node& node, DragoCinese& dragon, float facing) {
    Node& head = node.child("Head").tagged(kHeadTag).onLayer(kDragonLayer);
    head.add<CircleCollider2D>(kHeadRadius)
        ->setTrigger()
        .ignoreLayers(~LayerMask(Layers::kRosso, Layers::kBlu));
    // Blue's dragon faces its own -x, since its body trails along +x: the picture is mirrored.
    Node& look = head.child("Look");
    look.setLocalScale({facing, 1, 1});
    dragon.testa = head;
    dragon.orecchioDietro = picture(look, art::ear, kHeadOrder - 1, {-0.45F, 0.5F, 0});
    dragon.spriteTesta = picture(look, art::dragonHead, kHeadOrder);
    dragon.orecchioDavanti = picture(look, art::ear, kHeadOrder + 2, {-0.25F, 0.55F, 0});
    picture(look, art::dragonFace, kHeadOrder + 3);
    dragon.mandibola = look.child("Jaw").at(kHinge);
    dragon.spriteMandibola = picture(*dragon.mandibola, art::jaw, kHeadOrder - 2, {0.3F, -0.12F, 0});
}

}  // namespace

Ref<DragoCinese> dragon(Node& root, Giocatore side) {
    // At the world's origin, since its body is laid out from there.
    Node& node = root.child(bySide(side, "Red dragon", "Blue dragon"));
    node.add<Body2D>()->setKinematic();
    const Ref<DragoCinese> dragon = node.add<DragoCinese>();
    dragon->velocitaVerticale = 6;
    dragon->movimentoVerticale = 0.45F;
    dragon->differenzaTempoSegmento = 0.55F;
    dragon->distanzaSegmenti = 0.55F;
    dragon->numeroSegmenti = 9;
    dragon->velocitaDrago = 5;
    dragon->risata = {sound::laugh};

    const float facing = bySide(side, 1.0F, -1.0F);
    head(node, *dragon, facing);
    dragon->rotazioneTestaInBasso = marker(node, {}).turned(-kTilt * facing);
    dragon->rotazioneTestaInAlto = marker(node, {}).turned(kTilt * facing);
    dragon->modelloSegmentoCorpo = node.child("Segment", [](Node& segment) {
        picture(segment, art::segment, kHeadOrder - 3);
        // Below every round of the body, so that each crest and foot peeps out from behind.
        picture(segment, art::spines, kSpinesOrder);
    });
    node.setActive(false);
    return dragon;
}

}  // namespace brenvale::fireworks
