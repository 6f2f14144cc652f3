/*
 * Builds one model cane for each side and the marks that place the rows, and stores them all in
 * the match. The recipe for a cane is a function, so a copy gets its own collider, pictures and
 * particles, while the side and the match come from the captured values.
 */
#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "games/shuriken/CannaBamboo.h"
#include "games/shuriken/Content.h"
#include "games/shuriken/ControllerShuriken.h"
#include "games/shuriken/layout.h"
#include "games/shuriken/parts.h"

namespace brenvale::shuriken {
namespace {

/// A cane of `side`, growing from its row. Each copy runs it again, so it captures by value.
Tree cane(Giocatore side, Ref<ControllerShuriken> match) {
    return [side, match](Node& node) {
        node.onLayer(kCaneLayer);
        // The mask lists what to ignore, so the complement leaves the blade's layer alone: the
        // star's wider body, of radius 1.8, never cuts.
        node.add<BoxCollider2D>(kCaneSize)->setTrigger().ignoreLayers(~LayerMask(kBladeLayer));
        const Ref<CannaBamboo> canna = node.add<CannaBamboo>();
        canna->giocatore = side;
        canna->controller = match;
        canna->sotto = picture(node, art::caneStump, Order::kPiece - 2);
        canna->sopra = picture(node, art::caneTop, Order::kPiece - 1);
        // Blue's row stands at the top of the field, so its pictures are turned upside down to
        // mirror red's.
        canna->sotto->setFlipY(IsBlu(side));
        canna->sopra->setFlipY(IsBlu(side));
        canna->particella = particles(node, Order::kAbove - 2,
                                      {.burst = 14,
                                       .lifetime = {0.3F, 0.6F},
                                       .speed = {3, 9},
                                       .size = {0.12F, 0.26F},
                                       .spin = {-400, 400},
                                       .palette = {Palette::kCream, Palette::kLeaf, Palette::kWood}});
        canna->suonoTaglio = sound::cut;
    };
}

}  // namespace

void canes(Node& root, ControllerShuriken& match) {
    const Ref<ControllerShuriken> ref(&match);
    Node& container = root.child("Canes");
    match.containerCanne = container;
    match.coordinataCanneBlu = marker(container, {0, kCaneRow});
    match.limiteDx = marker(container, {kCaneReach, 0});
    for (const Giocatore side : kSides) {
        // The point is given as red sees it: red's model lands at y -7.6 and blue's at 7.6, level
        // with the mark above.
        Node& model = container.child("Cane", cane(side, ref)).at(forSide(side, {0, -kCaneRow}));
        model.setActive(false);
        (IsRosso(side) ? match.modelloCannaRossa : match.modelloCannaBlu) = model.get<CannaBamboo>();
    }
}

}  // namespace brenvale::shuriken
