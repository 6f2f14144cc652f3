#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "games/dance/Content.h"
#include "games/dance/layout.h"
#include "games/dance/parts.h"

namespace brenvale::dance {
namespace {

/// In world units: how far from a pad a note is caught; more forgives a later or earlier press.
constexpr float kCatchRadius = 1;
/// Fingers this near the middle, in world units, belong to neither side.
constexpr float kNeutralY = 1.6F;

/// A ring of light and a spray of sparkles.
Ref<ParticleEmitter> catchEffect(Node& pad) {
    Node& node = pad.child("Catch");
    particles(node.child("Ring"), Order::kPiece + 2,
              {.sprite = art::ring,
               .burst = 1,
               .lifetime = 0.26F,
               .speed = 0,
               .size = 2.3F,
               .endScale = 1.7F,
               .fadeOut = 0.7F});
    return particles(node, Order::kAbove,
                     {.sprite = art::sparkle,
                      .burst = 7,
                      .lifetime = {0.3F, 0.5F},
                      .speed = {5, 9},
                      .size = {0.5F, 0.9F},
                      .palette = {Palette::kSun, Palette::kCream},
                      .drag = 4,
                      .endScale = 0.3F});
}

/// The pad answers to its whole quarter of the screen, so that a player can watch the notes alone.
Ref<Touchable> quarter(Node& root, Vec2 pad) {
    const Vec2 size = widestView(kField) / 2;
    return touchArea2D(root, {sign(pad.x) * size.x / 2, sign(pad.y) * (kNeutralY + size.y / 2)}, size);
}

}  // namespace

Ref<PedanaDiscoDance> pad(Node& root, Node& controls, GiocatoreDiscoDance& dancer, Direzione direction) {
    const Giocatore side = dancer.giocatore;
    const Vec2 place{direction == Direzione::Left ? -kLaneX : kLaneX, bySide(side, -kPadY, kPadY)};
    Node& node = root.child("Pad").at(place);
    // Only the picture shakes, so a miss does not move the catch zone.
    Node& look = picture(node, bySide(side, art::padRed, art::padBlue))->node();
    const Ref<PedanaDiscoDance> pad = node.add<PedanaDiscoDance>();
    pad->giocatore = dancer;
    pad->direzione = direction;
    pad->raggioPedana = kCatchRadius;
    pad->suonoPreso = direction == Direzione::Left ? sound::catchLeft : sound::catchRight;
    pad->shaker = look.add<Shaker>();
    pad->shaker->modificatoreIntensita = {1, 0.4F, 0};
    pad->scala = look.add<Scala>();
    pad->scala->isPlaying = false;
    pad->scala->scalaFinale = {1.2F, 1.2F, 1};
    pad->scala->AggiungiEvento().evento.bind(catchEffect(node), &ParticleEmitter::play);
    pad->touchable = quarter(controls, place);
    pad->touchable->eventiTocco.onPress.bind(pad, &PedanaDiscoDance::OnPress);
    return pad;
}

}  // namespace brenvale::dance
