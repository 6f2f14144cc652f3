/*
 * Builds what reports the match to the players: the scoreboard on the back wall, and an announcer
 * with arrows, confetti and a banner. After setup, control runs through the controller's signals.
 * A scored round reaches both the board and a sound, while sweeping and racking the pins have a
 * sound each. The arrows and the banner start hidden and are handed to the announcer.
 */
#include <string>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/content/Content.h"
#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/stage.h"
#include "engine/render/WorldText.h"
#include "games/bowling/Announcer.h"
#include "games/bowling/Content.h"
#include "games/bowling/Scoreboard.h"
#include "games/bowling/Sway.h"
#include "games/bowling/layout.h"
#include "games/bowling/parts.h"

namespace brenvale::bowling {
namespace {

/// art/scoreboard.svg is drawn to these.
constexpr float kCellPitch = 1.7F;
constexpr float kHeadingY = 1.45F;
constexpr float kRedRowY = 0.3F;
constexpr float kBlueRowY = -1.15F;

void scoreboard(Node& root, ControllerBowling& match) {
    Node& screen =
        picture(root, art::scoreboard, Order::kGround + 2, {0, 7, kDeckEnd - 1})->node().turned({12, 0, 0});
    const Ref<Scoreboard> board = screen.add<Scoreboard>();
    board->match = match;
    board->cursor = picture(screen, art::cursor, Order::kGround + 3)->node();
    board->cursor->add<Sway>(Sway::Motion{.swell = {0.04F, 0.04F, 0}, .period = 0.9F});
    // Each text is a child of the screen, so places are measured from the board's middle and tilt
    // with it.
    const auto text = [&screen](Vec2 place, float size) -> WorldText& {
        return screen.child("Text")
            .at(place)
            .add<WorldText>("", size)
            ->setColor(Palette::kCream)
            .setOrder(Order::kAbove - 1);
    };
    // A round is one turn for each player, so there are half as many columns as turns. Subtracting
    // 2 centres five columns, from -3.4 to 3.4; another number of rounds would sit off centre.
    for (int round = 0; round < match.matchNecessari / 2; ++round) {
        const float x = static_cast<float>(round - 2) * kCellPitch;
        board->headings.emplace_back(text({x, kHeadingY}, 0.7F).setText(std::to_string(round + 1)));
        // Row 0 is red's and row 1 blue's, both filled in round order with empty text.
        board->rows[0].emplace_back(text({x, kRedRowY}, 1.05F));
        board->rows[1].emplace_back(text({x, kBlueRowY}, 1.05F));
    }
    match.roundScored.bind(board, &Scoreboard::record);
}

Node& arrows(Node& root) {
    // The outer node holds the place, the flat turn and the hidden state; the picture inside does
    // the swaying, so the two do not disturb each other.
    Node& arrows = root.child("Arrows").at({0, 0.08F, 1.75F}).turned(kLyingFlat).hidden();
    picture(arrows, art::arrows, Order::kPiece + 1)
        ->node()
        .add<Sway>(Sway::Motion{.swell = {0, 0.1F, 0}, .period = 0.9F});
    return arrows;
}

Ref<ParticleEmitter> confetti(Node& camera) {
    return particles(
        camera.child("Confetti").at({0, -1.4F, 10}), Order::kAbove,
        {.sprite = art::confetti,
         .lifetime = {0.7F, 1.1F},
         .speed = {4, 13},
         .size = {0.14F, 0.24F},
         .angle = {0, 180},
         .spin = {-500, 500},
         .palette = {Palette::kSun, Palette::kSea, Palette::kLeaf, Palette::kCream, Palette::kPlum},
         .spread = 70,
         .area = {2, 0, 0},
         .gravity = {0, -7, 0},
         .drag = 2.5F});
}

void announcer(Node& root, ControllerBowling& match, Node& camera) {
    Announcer& announcer = *root.add<Announcer>();
    announcer.match = match;
    announcer.strike = sound::strike;
    announcer.spare = sound::spare;
    announcer.arrows = arrows(root);
    announcer.confetti = confetti(camera);
    // On the camera, so that it reads upright for whoever bowled.
    Node& banner = picture(camera, art::burst, Order::kAbove + 1, {0, -1.7F, 10})->node().turned(6).hidden();
    announcer.banner = banner;
    announcer.call = banner.child("Call")
                         .add<WorldText>("", 1.0F)
                         ->setColor(Palette::kCream)
                         .setOutline(0.08F)
                         .setOrder(Order::kAbove + 2);
}

}  // namespace

void show(Node& root, ControllerBowling& match, Node& camera) {
    scoreboard(root, match);
    announcer(root, match, camera);
    // A round worth nothing gets a sound of its own.
    match.roundScored.bind([](int points) { Play(points > 0 ? shared::sound::pointScored : sound::blank); });
    match.pinsSwept.bind([] { Play(sound::sweep); });
    match.pinsRacked.bind([] { Play(sound::rack); });
}

}  // namespace brenvale::bowling
