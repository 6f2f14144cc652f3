/*
 * Builds one bumper in two layers: the outer node carries the collider and the CoccinellaBumper,
 * and a child holds what is drawn, so that the wings can turn without moving the collider.
 */
#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "games/dung-beetles/CoccinellaBumper.h"
#include "games/dung-beetles/Content.h"
#include "games/dung-beetles/layout.h"
#include "games/dung-beetles/parts.h"

namespace brenvale::dung_beetles {
namespace {

/// Degrees that each wing case swings out when the ladybird flaps.
constexpr float kWingsOpen = 50;
/// Where the wing cases are hinged, on the body's picture.
constexpr Vec2 kHinge{0, 0.45F};

}  // namespace

void ladybird(Node& root, Vec2 place, float degrees) {
    Node& node = root.child("Ladybird").at(place).turned(degrees);
    node.add<CircleCollider2D>(kLadybirdRadius)->setMaterial({.friction = 0.2F, .bounce = 0.5F});
    const Ref<CoccinellaBumper> bumper = node.add<CoccinellaBumper>();
    bumper->potenza = 3.2F;
    bumper->velocitaAperturaAli = 0.1F;
    bumper->velocitaChiusuraAli = 0.35F;
    bumper->curvaAperturaAli = CurvaAnimazione::Smooth();
    bumper->curvaChiusuraAli = CurvaAnimazione::BackOut();
    bumper->suonoCoccinella = sound::ladybird;

    Node& look = node.child("Look");
    // Orders 0 and 1 below rank the body and the wings within this group, which puts the wings on
    // top.
    look.add<SortingGroup>(Order::kPiece);
    shapedShadow(look, art::ladybird, {0.18F, -0.2F});
    picture(look, art::ladybird, 0);
    bumper->alaSinistra = look.child("Left wing").at(kHinge);
    bumper->alaDestra = look.child("Right wing").at(kHinge);
    picture(*bumper->alaSinistra, art::wing, 1)->setFlipX(true);
    picture(*bumper->alaDestra, art::wing, 1);
    // Nothing is drawn on these two nodes. They share the wings' hinge and only hold the open
    // pose, -50 degrees on the left and 50 on the right, which the bumper is given beside the
    // wings themselves.
    bumper->rotazioneAlaSinistra = look.child("Left wing open").at(kHinge).turned(-kWingsOpen);
    bumper->rotazioneAlaDestra = look.child("Right wing open").at(kHinge).turned(kWingsOpen);
}

}  // namespace brenvale::dung_beetles
