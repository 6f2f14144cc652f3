/*
 * Builds the node tree of one side's sword and points its Spada and SwordLook components at the
 * parts. `sword` returns a builder that fills in the Spada first, because the helpers read the
 * side from it, then hangs pictures, broken pieces, blade and grip under one "Body" node that
 * turns as a whole. The reference poses and the shadow hang beside that body, so they do not
 * inherit its turn.
 */
#include "app/content/Palette.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "engine/animation/Clip.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/TrailRenderer.h"
#include "games/swords/ColliderMeshSpada.h"
#include "games/swords/Content.h"
#include "games/swords/ControllerSpade.h"
#include "games/swords/Spada.h"
#include "games/swords/SwordLook.h"
#include "games/swords/layout.h"
#include "games/swords/parts.h"

namespace brenvale::swords {
namespace {

/// Degrees: the lean of a waiting sword, and the most that a drawn one leans as it is swept sideways.
constexpr float kRestLean = -12;
constexpr float kMostLean = 30;
/// Where the three broken pieces lie along the blade, and where they fly to, in the sword's own space.
constexpr std::array<Vec2, 3> kPieces{{{0, 1.55F}, {0, 3.1F}, {0, 4.7F}}};
constexpr std::array<Vec2, 3> kPiecesFly{{{-0.9F, -0.4F}, {1.1F, 0.3F}, {-0.5F, 1.3F}}};
constexpr std::array<float, 3> kPiecesTurn{{-110, 140, -220}};
/// Seconds that the pieces fly, and when they fade.
constexpr float kPiecesFlySeconds = 0.35F;
constexpr float kPiecesFadeFrom = 0.9F;
constexpr float kPiecesFadeSeconds = 1.5F;

/// Degrees about z of a sword of the side turned by `lean` from upright; blue's points down the screen.
float pose(Giocatore side, float lean) {
    return uprightFor(side) + lean;
}

void pictures(Node& body, Spada& spada, SwordLook& look) {
    const Giocatore side = spada.giocatore;
    spada.spriteRendererLamaIntera = picture(body, art::blade, Order::kPiece);
    spada.spriteRendererElsa = picture(body, bySide(side, art::hiltRed, art::hiltBlue), Order::kPiece + 1);
    // The tip sits half a blade's length beyond the blade's middle, so it follows a change to
    // either constant.
    look.trail =
        body.child("Tip").at(Vec3(Vec2{0, kBladeCentre.y + kBladeSize.y / 2}, 0)).add<TrailRenderer>();
    // Each point of the trail lives 0.12 s, so the trail lengthens with speed: a tip at 50 units a
    // second draws about 6 units.
    look.trail->setLifetime(0.12F)
        .setWidths(0.35F, 0.02F)
        .setColors(Palette::kIce.withAlpha(0.7F), Palette::kIce.withAlpha(0))
        .setOrder(Order::kShadow + 1);
    // Off at first, so a newly built sword leaves no streak while it is put in place.
    look.trail->setEmitting(false);
}

void brokenPieces(Node& body, Spada& spada) {
    Node& container = body.child("Broken blade").hidden();
    spada.containerLamaSpezzata = container;
    const std::array<Sprite, 3> sprites{art::bladePiece1, art::bladePiece2, art::bladePiece3};
    // One clip holds all three pieces: they fly until 0.35 s, stay at full opacity until 0.9 s and
    // are gone at 1.5 s, the clip's full length.
    Clip clip("Rotta", kPiecesFadeSeconds);
    // Index i picks the sprite, place, flight and turn of the same piece, so the four arrays must
    // stay equally long and in the same order.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Ref<SpriteRenderer> piece =
            picture(container, sprites[i], Order::kPiece + 2, Vec3(kPieces[i], 0));
        spada.spriteRendererPezziRotti.push_back(piece);
        clip.move(piece->node(), {{0, {}}, {kPiecesFlySeconds, Vec3(kPiecesFly[i], 0)}}, Ease::Smooth)
            .turn(piece->node(), {{0, 0}, {kPiecesFlySeconds, kPiecesTurn[i]}}, Ease::Smooth)
            .fade(*piece, {{0, 1}, {kPiecesFadeFrom, 1}, {kPiecesFadeSeconds, 0}});
    }
    spada.animazioneSpadaRotta = container.add<ClipPlayer>();
    // The clip is moved away here, so every track has to be on it by now.
    spada.animazioneSpadaRotta->add(std::move(clip));
}

void blade(Node& body, Spada& spada) {
    Node& edge = body.child("Blade").at(Vec3(kBladeCentre, 0)).onLayer(kBladeLayer).tagged(kBladeTag);
    // Kinematic, so it goes where its node goes instead of being pushed by forces.
    edge.add<Body2D>()->setKinematic();
    spada.colliderLama = edge.add<BoxCollider2D>(kBladeSize);
    // The mask is inverted: the blade ignores every layer except those of other blades, which it
    // can break, and of targets, which it can score on.
    spada.colliderLama->setTrigger().ignoreLayers(~(LayerMask(kBladeLayer) | LayerMask(kTargetLayer)));
    edge.add<ColliderMeshSpada>()->spada = spada;
}

void grip(Node& body, Spada& spada) {
    Node& area = body.child("Grip")
                     .at(Vec3(kGripAreaCentre, 0))
                     .onLayer(bySide(spada.giocatore, kRedGripLayer, kBlueGripLayer));
    spada.colliderTrigger = area.add<BoxCollider2D>(kGripAreaSize);
    // Takes part in no physics contact; the box is there for fingers to find, on a layer chosen by
    // side.
    spada.colliderTrigger->setTrigger().ignoreLayers(LayerMask::all());
    spada.dimensioneTrigger = kGripAreaSize;
    spada.triggerSpada = area;
    Touchable& touch = *makeTouchable(area);
    const Ref<Spada> ref(&spada);
    touch.eventiTocco.onPress.bind(ref, &Spada::OnPress);
    touch.eventiTocco.onRelease.bind(ref, &Spada::OnRelease);
    touch.eventiTocco.onCancel.bind(ref, &Spada::OnCancel);
}

}  // namespace

Tree sword(Giocatore side, Ref<ControllerSpade> match) {
    // Captured by value, since the builder can run after this call has returned.
    return [side, match](Node& node) {
        Spada& spada = *node.add<Spada>();
        spada.giocatore = side;
        spada.controllerSpade = match;
        spada.coloreRosso = Palette::kRed;
        spada.coloreBlu = Palette::kBlue;
        // With positive angles counterclockwise, the same turn swings an upward tip left and a
        // downward tip right, so the sign flips with the side. Red's "Leaning left" is upright -
        // 30 and blue's is upright + 30; both put the tip to the right, behind a sweep to the
        // left.
        const float tipTrails = bySide(side, 1.F, -1.F);
        spada.direzioneDritto = node.child("Upright").turned(pose(side, 0));
        spada.rotazioneMassimaSinistra =
            node.child("Leaning left").turned(pose(side, -tipTrails * kMostLean));
        spada.rotazioneMassimaDestra = node.child("Leaning right").turned(pose(side, tipTrails * kMostLean));

        SwordLook& look = *node.add<SwordLook>();
        look.spada = spada;
        look.ombra = picture(node, art::swordShadow, Order::kShadow);
        spada.spriteMeshOmbra = look.ombra;

        // Unlike the sweeping leans, this one keeps its sign for both sides: the two waiting
        // swords are half-turn images of each other, so each player sees the same lean.
        Node& body = node.child("Body").turned(pose(side, kRestLean));
        spada.mesh = body;
        pictures(body, spada, look);
        brokenPieces(body, spada);
        blade(body, spada);
        grip(body, spada);
    };
}

}  // namespace brenvale::swords
