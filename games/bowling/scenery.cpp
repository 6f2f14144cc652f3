/*
 * Draws the hall around the lane: five lanes side by side, the back wall with its dark mouth,
 * dividers, markings, a mural and bystanders. It adds pictures and meshes but no colliders, so
 * nothing here affects play. Large flat surfaces are gathered into single meshes with a colour per
 * piece. What lies on nearly the same plane is separated by small offsets and by draw order, so
 * both matter when something is moved.
 */
#include <array>
#include <cmath>

#include "app/content/Palette.h"
#include "app/content/kit/stage.h"
#include "engine/math/Random.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "games/bowling/Content.h"
#include "games/bowling/Sway.h"
#include "games/bowling/layout.h"
#include "games/bowling/parts.h"

// The floor and the wall are plain colour, which is sharp at any slant and cheap to fill.

namespace brenvale::bowling {
namespace {

constexpr float kDividerWidth = 1.7F;
constexpr float kDividerHeight = 0.35F;
constexpr float kLanePitch = 2 * kHalfBay + kDividerWidth;
/// Wide enough for the corners of the view as it swings round.
constexpr std::array kLanes{-2 * kLanePitch, -kLanePitch, 0.F, kLanePitch, 2 * kLanePitch};
constexpr float kHallWidth = 5 * kLanePitch;
constexpr float kHallStart = -9;
constexpr float kDeckStart = kHeadPin - 1.4F;
constexpr float kMouthHeight = 3.3F;
constexpr float kWallHeight = 22;
// Nine boards fill a lane's 5.8 exactly, so each is about 0.644 wide. The darts and dots are
// placed by this width too.
constexpr float kBoardWidth = 2 * kHalfLane / 9;
constexpr float kInkWidth = 0.08F;

constexpr std::array kMaple{Color::hex(0xF6CF8E), Color::hex(0xF0C47F), Color::hex(0xF9D79C)};
constexpr std::array kWalnut{Color::hex(0xD2955B), Color::hex(0xC98B53), Color::hex(0xD9A066)};
constexpr std::array kDeck{Color::hex(0xFDE6B6), Color::hex(0xFADDA6), Color::hex(0xFFECC4)};
constexpr std::array kGutter{Color::hex(0x3B3358), Color::hex(0x4A4070), Color::hex(0x5A4F85),
                             Color::hex(0x7468A3)};
constexpr Color kNight = Color::hex(0x4B3883);
constexpr Color kMouth = Color::hex(0x1B182B);

using Wood = std::array<Color, 3>;

/// A ribbon along the lane, between two points of its cross-section.
void ribbon(MeshBuilder& mesh, Color color, Vec2 left, Vec2 right, float from, float to) {
    const Vec2 across = right - left;
    mesh.color(color)
        .at({(left + right) / 2, (from + to) / 2},
            Quat::fromEuler(0, 0, std::atan2(across.y, across.x) * kRadToDeg))
        .grid({across.length(), to - from});
}

/// Boards side by side, each in two lengths so that their joints are staggered.
void boards(MeshBuilder& mesh, const Wood& wood, float middle, int count, float from, float to) {
    // Seeded by the count, so the joints are the same on each build, and all nine-board runs share
    // one pattern.
    RandomStream grain(static_cast<std::uint64_t>(count));
    for (int i = 0; i < count; ++i) {
        // Centres the run on its middle: with nine boards the first starts 4.5 widths to the left,
        // at -2.9, the edge of the lane.
        const float left = middle + (static_cast<float>(i) - static_cast<float>(count) / 2) * kBoardWidth;
        // Between a quarter and nine tenths of the way. On the maple, from 4 to 18.6, joints fall
        // between 7.65 and 17.14.
        const float joint = lerp(from, to, grain.range(0.25F, 0.9F));
        const auto shade = static_cast<std::size_t>(i);
        ribbon(mesh, wood[shade % 3], {left, 0}, {left + kBoardWidth, 0}, from, joint);
        // The far length takes the next shade, so that the joint can be seen.
        ribbon(mesh, wood[(shade + 1) % 3], {left, 0}, {left + kBoardWidth, 0}, joint, to);
    }
}

void gutter(MeshBuilder& mesh, float left) {
    // Five points make four strips, one for each gutter colour; a change to one list needs the
    // other to follow. The strips run from dark on the left to light on the right, which shades
    // the hollow without lighting.
    const std::array<Vec2, 5> section{{{0, 0},
                                       {0.3F, -0.36F},
                                       {kGutterWidth / 2, -kGutterDepth},
                                       {kGutterWidth - 0.3F, -0.36F},
                                       {kGutterWidth, 0}}};
    const Vec2 origin{left, 0};
    for (std::size_t i = 0; i < kGutter.size(); ++i)
        ribbon(mesh, kGutter[i], origin + section[i], origin + section[i + 1], kThrowLine, kDeckEnd + 1);
}

void floor(Node& hall) {
    MeshBuilder mesh;
    boards(mesh, kWalnut, 0, 41, kHallStart, kThrowLine);
    for (const float x : kLanes) {
        boards(mesh, kMaple, x, 9, kThrowLine, kDeckStart);
        boards(mesh, kDeck, x, 9, kDeckStart, kDeckEnd);
        // The left gutter starts at its outer side, 4.4 from the middle, and the right one at its
        // inner side, 2.9 from the middle, since both are drawn from left to right.
        gutter(mesh, x - kHalfBay);
        gutter(mesh, x + kHalfLane);
    }
    hall.child("Floor").add<MeshRenderer>(mesh.build(), Material::unlit())->setOrder(Order::kBackdrop);
}

/// Painted after the floor, whose soft edges would show through a solid line.
void inkLines(Node& hall) {
    const auto line = [](MeshBuilder& mesh, Vec3 middle, Vec2 size) {
        // Lifted slightly off the boards, so that line and floor do not share a plane.
        mesh.at(middle.withY(0.02F)).grid(size);
    };
    MeshBuilder mesh;
    for (const float x : kLanes) {
        for (const float edge : {x - kHalfLane, x + kHalfLane})
            line(mesh, {edge, 0, (kThrowLine + kDeckEnd) / 2}, {kInkWidth, kDeckEnd - kThrowLine});
    }
    line(mesh, {0, 0, kThrowLine}, {kHallWidth, kInkWidth});
    const auto ink = Material::unlit(Palette::kInk);
    ink->transparent = true;
    hall.child("Ink").add<MeshRenderer>(mesh.build(), ink)->setOrder(Order::kBackdrop + 1);
}

/// The ball and the pins go through the dark mouth and are lost to sight.
void backWall(Node& hall) {
    MeshBuilder mesh;
    // Covers the wall from the top of the mouth, y = 3.3, up to 22.
    mesh.color(kNight)
        .at({0, (kWallHeight + kMouthHeight) / 2, kDeckEnd})
        .quad({kHallWidth, kWallHeight - kMouthHeight});
    // One unit behind the wall and reaching down to y = -2, below the gutter floors, so that
    // darkness also fills the space under the level of the boards. The gutters are drawn as far as
    // this plane.
    mesh.color(kMouth).at({0, kMouthHeight / 2 - 1, kDeckEnd + 1}).quad({kHallWidth, kMouthHeight + 2});
    hall.child("Wall").add<MeshRenderer>(mesh.build(), Material::unlit())->setOrder(Order::kBackdrop);
    for (const float x : kLanes)
        picture(hall, art::valance, Order::kGround + 1, {x, kMouthHeight, kDeckEnd - 0.05F});
}

void dividers(Node& hall) {
    constexpr float kKickbackStart = kHeadPin + 0.5F;
    constexpr float kKickbackHeight = 2.2F;
    MeshBuilder mesh;
    // Halfway between neighbouring lanes, at 5.25 and 15.75 to either side: five lanes leave four
    // gaps.
    for (const float x : {-1.5F * kLanePitch, -kLanePitch / 2, kLanePitch / 2, 1.5F * kLanePitch}) {
        // A low box runs beside the boards from z = 4 to 20.5. The tall one takes over there and
        // goes on to 26, past the wall, so no end of it shows.
        mesh.color(Palette::kPlum)
            .at({x, kDividerHeight / 2, (kThrowLine + kKickbackStart) / 2})
            .box({kDividerWidth, kDividerHeight, kKickbackStart - kThrowLine});
        mesh.color(Palette::kSea)
            .at({x, kKickbackHeight / 2, (kKickbackStart + kDeckEnd + 1) / 2})
            .box({kDividerWidth, kKickbackHeight, kDeckEnd + 1 - kKickbackStart});
        picture(hall, art::star, Order::kPiece + 1, {x, 1.3F, kKickbackStart - 0.03F})->node().scaled(1.1F);
        // Lamps stand at z = 5, 7 and so on up to 19, eight to a divider, just above its top.
        for (float z = kThrowLine + 1; z < kKickbackStart; z += 2)
            floorPicture(hall, art::lamp, Order::kPiece + 1, {x, kDividerHeight + 0.01F, z});
    }
    const auto paint = Material::toon();
    paint->glossy = false;
    hall.child("Dividers").add<MeshRenderer>(mesh.build(), paint);
}

void markings(Node& hall, const ControllerBowling& match) {
    const auto onFloor = [&hall](Sprite sprite, float x, float z) {
        floorPicture(hall, sprite, Order::kGround, {x, 0, z});
    };
    for (const float x : {-kLanePitch, 0.F, kLanePitch}) {
        for (const float board : {-3.F, -2.F, -1.F, 0.F, 1.F, 2.F, 3.F}) {
            // The darts form an arrowhead: the middle one lies at z = 13, and the outermost, three
            // boards aside, at 10.3.
            onFloor(art::dart, x + board * kBoardWidth, 13 - std::abs(board) * 0.9F);
            onFloor(art::dot, x + board * kBoardWidth, kThrowLine + 1.6F);
        }
    }
    onFloor(art::inlay, 0, 0);
    // Ends just short of the throw line, from z = 3.55 to 3.97, and spans the gutters as well. It
    // shares its material with the pins' collars, so one colour change shows on both.
    hall.child("Stripe")
        .at({0, 0.1F, kThrowLine - 0.24F})
        .add<MeshRenderer>(MeshBuilder().grid({2 * kHalfBay, 0.42F}).build(), match.materialeStrisciaBirilli);
}

/// Nobody plays next door, so the pins there are pictures, and asleep.
void sleepingRack(Node& hall, float middle) {
    for (const float row : {0.F, 1.F, 2.F, 3.F}) {
        // Row 0 holds one pin and row 3 four, ten in all. Subtracting half the row centres it: the
        // last row stands at -2.25, -0.75, 0.75 and 2.25 from the middle.
        for (float column = 0; column <= row; ++column) {
            const Vec3 place{middle + (column - row / 2) * kPinSpacing, 0.05F, kHeadPin + row * kRowSpacing};
            picture(hall, art::sleepingPin, Order::kPiece + 2, place)->node().turned({15, 0, 0});
        }
    }
}

void mural(Node& hall) {
    const auto onWall = [&hall](Sprite sprite, Vec2 place) -> Node& {
        return picture(hall, sprite, Order::kGround, {place, kDeckEnd - 0.02F})->node();
    };
    onWall(art::planet, {-7.7F, 7.3F}).add<Sway>(Sway::Motion{.degrees = 5, .period = 7});
    onWall(art::rocket, {7.6F, 7.3F}).add<Sway>(Sway::Motion{.degrees = 6, .period = 3});
    onWall(art::moon, {0, 12.9F}).add<Sway>(Sway::Motion{.degrees = 4, .period = 9});
    onWall(art::moon, {-13.6F, 7});
    onWall(art::planet, {13.6F, 8.4F}).scaled(0.7F).turned(50);
    float period = 1.5F;
    // The third number is a scale, not a depth. Each entry is drawn on both sides, with heights
    // 0.4 apart so that the halves do not mirror exactly.
    for (const Vec3 star :
         {Vec3{5.6F, 9.9F, 0.8F}, Vec3{9.6F, 5.3F, 0.7F}, Vec3{9.4F, 10.2F, 1}, Vec3{3.4F, 10.5F, 0.55F},
          Vec3{1.1F, 10.1F, 0.4F}, Vec3{6.6F, 12.6F, 1}, Vec3{12, 11.6F, 0.7F}, Vec3{3.9F, 14, 0.8F},
          Vec3{11.4F, 7.4F, 0.5F}, Vec3{5.7F, 5.1F, 0.5F}}) {
        for (const float side : {-1.F, 1.F}) {
            // Grows with each star drawn, from 1.63 to 4.1, so that no two keep time.
            period += 0.13F;
            onWall(art::twinkle, {side * star.x, star.y + side * 0.2F})
                .scaled(star.z)
                .add<Sway>(Sway::Motion{.swell = {0.25F, 0.25F, 0}, .period = period});
        }
    }
}

/// A rail at the end of a divider, where spare balls wait.
void ballReturn(Node& hall, float x, std::array<Color, 2> colors) {
    constexpr float kRadius = 0.6F;
    constexpr float kHeight = 0.3F;
    constexpr float kLength = 3.3F;
    // The rail's far end meets the throw line, and it reaches back to z = 0.7.
    Node& rail = hall.child("Ball return").at({x, 0, kThrowLine - kLength / 2});
    MeshBuilder mesh;
    mesh.color(Palette::kPlum).at({0, kHeight / 2, 0}).box({kDividerWidth, kHeight, kLength});
    Vec3 place{0, kHeight + kRadius, -0.9F};
    for (const Color color : colors) {
        mesh.color(color).at(place).sphere(kRadius);
        // Moves the holes from the ball's centre towards the eye, to 0.05 outside its surface, so
        // that they face the starting view. The direction is in world axes but is added to a local
        // place, which works because the rail is not turned.
        picture(rail, art::holes, Order::kPiece + 1,
                place + (kEye - rail.toWorld(place)).normalized() * (kRadius + 0.05F))
            ->node()
            .turned({40, 0, 50 * place.z});
        // One diameter plus a small gap, so the two balls rest at -0.9 and 0.4 along the rail.
        place.z += 2 * kRadius + 0.1F;
    }
    rail.add<MeshRenderer>(mesh.build());
}

void bystanders(Node& hall) {
    const auto onDivider = [&hall](Sprite sprite, float side, float z) -> Node& {
        return picture(hall, sprite, Order::kPiece + 3, {side * kLanePitch / 2, kDividerHeight + 0.1F, z})
            ->node()
            .turned({25, 0, 0});
    };
    Node& cat = onDivider(art::cat, -1, 14);
    cat.add<Sway>(Sway::Motion{.swell = {-0.015F, 0.035F, 0}, .period = 2.6F});
    // A child of the cat, so it follows the cat's own movement, and one order lower, so it is
    // drawn behind the body.
    picture(cat, art::catTail, Order::kPiece + 2, {-0.4F, 0.25F, 0})
        ->node()
        .add<Sway>(Sway::Motion{.degrees = 16, .period = 1.7F});
    onDivider(art::snacks, 1, 14);
}

}  // namespace

void scenery(Node& root, const ControllerBowling& match) {
    Node& hall = root.child("Hall");
    floor(hall);
    inkLines(hall);
    backWall(hall);
    dividers(hall);
    markings(hall, match);
    sleepingRack(hall, -kLanePitch);
    sleepingRack(hall, kLanePitch);
    mural(hall);
    bystanders(hall);
    ballReturn(hall, -kLanePitch / 2, {Palette::kSun, Palette::kLeaf});
    ballReturn(hall, kLanePitch / 2, {Palette::kSea, Palette::kCream});
}

}  // namespace brenvale::bowling
