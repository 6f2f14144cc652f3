/*
 * Builds a frog's node and fills in its `Rana`: jump, collider, mouth, spin, hidden place, splash
 * and sounds, with the body left to `dress`. `controls` comes after `frog`, since it reads the
 * side from the finished frog and binds that half's taps to `Salta`. The splash and the hidden
 * place hang from the root, beside the frog, so its spin doesn't carry them round.
 */
#include "VelmoFramework/Scripts/interface/CopiaAttributi.h"
#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "games/frogs/Content.h"
#include "games/frogs/layout.h"
#include "games/frogs/parts.h"

namespace brenvale::frogs {
namespace {

/// Hundreds of degrees a second at which a seated frog and its pad turn; red starts anticlockwise. More
/// gives less time to pick a line.
constexpr float kSpin = 0.9F;

/// Rings that spread on the water, and drops thrown up, where the frog went in.
Ref<ParticleEmitter> splash(Node& root, Ref<Node> frog) {
    Node& node = root.child("Splash");
    const Ref<CopiaAttributi> follow = node.add<CopiaAttributi>();
    follow->target = frog;
    follow->scala = false;
    follow->rotazione = false;
    // At 6 a second for 0.35 seconds, about two more rings follow the one from the burst. Their
    // speed is 0, so they spread by growing alone.
    particles(node.child("Rings"), Order::kGround + 1,
              {.sprite = art::ripple,
               .rate = 6,
               .burst = 1,
               .duration = 0.35F,
               .lifetime = 0.8F,
               .speed = 0,
               .size = 1.2F,
               .endScale = 3.5F,
               .fadeOut = 0.6F});
    return particles(node, Order::kAbove,
                     {.sprite = art::drop,
                      .burst = 16,
                      .lifetime = {0.3F, 0.55F},
                      .speed = {6, 12},
                      .size = {0.35F, 0.6F},
                      .radius = 0.5F,
                      .drag = 3,
                      .endScale = 0.5F,
                      .fadeOut = 0.25F,
                      .alignsToMotion = true});
}

void voice(Rana& frog) {
    frog.suoni = anyOf(sound::hop);
    frog.suonoSplash = anyOf(sound::splash);
    frog.suoniSlurp = anyOf(sound::slurp);
    frog.suonoCapocciata = sound::bonk;
}

}  // namespace

Ref<Rana> frog(Node& root, Ref<ControllerRane> match, Giocatore side) {
    Node& node = root.child("Frog").tagged(kFrogTag).onLayer(kFrogLayer);
    const Ref<Rana> frog = node.add<Rana>();
    frog->giocatore = side;
    frog->controller = match;
    frog->coloreRosso = Palette::kRed;
    frog->coloreBlu = Palette::kBlue;
    frog->layerMaskNinfee = LayerMask(kPadLayer);
    frog->layerMaskInsetti = LayerMask(kInsectLayer);
    // Further than the 5.6 between neighbouring pads, yet short of the next nearest, about 9.7
    // away, so one jump can't skip a pad.
    frog->distanzaMassimaSalto = 6.5F;
    frog->velocitaSalto = 0.4F;
    frog->raggioRana = 1;
    frog->curvaSalto = Curve::easeInOut(0, 0, 1, 1);
    frog->myCollider = node.add<CircleCollider2D>(kFrogRadius);
    // Pads are found through `layerMaskNinfee` instead, so sitting on one or flying over it sets
    // off no trigger here.
    frog->myCollider->setTrigger().ignoreLayers(LayerMask(kPadLayer));
    frog->posizioneBocca = node.child("Mouth").at({0, kMouthAhead});
    frog->scriptRotazione = node.add<Rotazione>();
    // Red turns at 0.9 * 100 = 90 degrees a second, a full circle in four seconds, and blue as
    // fast the other way.
    frog->scriptRotazione->rotazione = {0, 0, bySide(side, kSpin, -kSpin)};
    frog->scriptRotazione->isPlaying = false;
    // The field ends 16 units from the middle, so 16.6 lies just outside it.
    frog->posizioneNascostaSpawn = marker(root, forSide(side, kHiddenPlace));
    frog->splashAcqua = splash(root, node);
    voice(*frog);
    dress(*frog);
    return frog;
}

Node& controls(Node& root, Ref<Rana> frog) {
    const Giocatore side = frog->giocatore;
    Node& node = root.child(bySide(side, "Red controls", "Blue controls"));
    touchArea2D(node, halfOf(kField, side))->eventiTocco.onTap.bind([frog](const Tocco&) { frog->Salta(); });
    return node;
}

}  // namespace brenvale::frogs
