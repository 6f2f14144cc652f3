/*
 * Lays out the hall round the table: a tiled floor, furniture set out once for each side, and a
 * cat on its bed. Everything hangs under one node and is only looked at, apart from the cat, which
 * watches the match.
 */
#include "VelmoFramework/Scripts/motion/Scala.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/pool/Content.h"
#include "games/pool/WatchfulCat.h"
#include "games/pool/parts.h"

namespace brenvale::pool {
namespace {

/// As much as the longest pull can bring into view.
constexpr Vec2 kFloorSize{200, 240};
// The cat's parts go up to kFurniture + 3, still below kGround, where the table is drawn.
constexpr int kFurniture = Order::kGround - 10;

void cat(Node& hall, ControllerPool& match, Vec2 place) {
    Node& cushion = picture(hall, art::catBed, kFurniture, place)->node();
    swing(picture(cushion, art::catTail, kFurniture + 1, {1.15F, -0.45F})->node(), 16, 0.45F);
    // Only the body breathes: the head and tail are its siblings under the cushion, so its scale
    // does not reach them.
    Scala& breath = *picture(cushion, art::catBody, kFurniture + 2)->node().add<Scala>();
    breath.scalaFinale = {1.05F, 1.07F, 1};
    breath.velocita = 0.4F;

    WatchfulCat& cat = *cushion.add<WatchfulCat>();
    cat.match = match;
    cat.head = picture(cushion, art::catAsleep, kFurniture + 3, {-0.55F, -0.15F});
    cat.asleep = art::catAsleep;
    cat.awake = art::catAwake;
}

}  // namespace

void scenery(Node& root, ControllerPool& match) {
    Node& hall = root.child("Hall");
    // The boards are only shading: their colour is the camera's background, which tells whose turn it is.
    picture(hall, art::floor, Order::kBackdrop)->setTiled(kFloorSize);
    // Whatever is put inside this loop appears twice, once for each side; the snacks and the cat
    // after it appear once.
    for (const Giocatore side : kSides) {
        const auto put = [&](Sprite sprite, Vec2 place) {
            return putProp(hall, side, kFurniture, {sprite, place});
        };
        put(art::sofa, {0, -24.6F})->setFlipY(IsRosso(side));
        put(art::cueRack, {11.35F, -9.2F});
        put(art::stool, {-12.3F, -12.4F});
        put(art::stool, {-12.6F, -5.6F});
        put(art::snacks, {-14.6F, -9});
        put(art::stool, {9.6F, -25.4F});
        swing(put(art::plant, {10.2F, -21})->node(), 3, 0.2F);
        put(art::plant, {16, -4});
    }
    picture(hall, art::snacks, kFurniture, {-9.6F, -20.7F});
    cat(hall, match, {9.2F, 20.2F});
}

}  // namespace brenvale::pool
