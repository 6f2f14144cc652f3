/*
 * Plays one match from the menu to its victory banner and measures it. playMatch lets MenuUser
 * launch the game, hashes the poses during the countdown, then adds the players and steps frame by
 * frame until a winner shows or the limit passes. Score and winner are read from what the app
 * displays, so nothing here keeps its own count of the game.
 */
#include "tools/driver/Match.h"

#include <bit>
#include <cstdlib>

#include "app/match/Cooldown.h"
#include "app/shell/Controller.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "tools/driver/MenuUser.h"

namespace brenvale {
namespace {

/// An outer canvas stands in the screen's middle and is scaled to its pixels, so that what lies below it
/// is in canvas units at any resolution. Its own pose tells of the screen, not of the match.
bool isPlacedByScreen(const Node& node) {
    const Ref<Canvas> canvas = node.get<Canvas>();
    return canvas && !canvas->isNested();
}

/// FNV-1a over the pose of every active node, those outside the game's tree included.
class PoseHash {
public:
    void addFrame() {
        for (const Ref<Node>& root : world().roots()) {
            if (root->isActive())
                root->visit(Search::ActiveOnly, [this](const Node& node) { addPose(node); });
        }
    }

    std::uint64_t value() const { return value_; }

private:
    void addPose(const Node& node) {
        // Leaves out this node's own pose only; the visit goes on to the nodes below it.
        if (isPlacedByScreen(node)) return;
        const Quat rotation = node.localRotation();
        for (const Vec3 vector :
             {node.localPosition(), node.localScale(), Vec3{rotation.x, rotation.y, rotation.z}}) {
            for (const float number : {vector.x, vector.y, vector.z}) add(number);
        }
    }

    // Takes the exact bits of the float, so the slightest change in a pose counts, as does the
    // order in which nodes are visited. The product wraps at 64 bits.
    void add(float number) { value_ = (value_ ^ std::bit_cast<std::uint32_t>(number)) * 0x100000001B3U; }

    std::uint64_t value_ = 0xCBF29CE484222325U;
};

int numberIn(const UiText& text) {
    // A text that does not begin with a number reads as 0.
    return static_cast<int>(std::strtol(text.text().c_str(), nullptr, 10));
}

}  // namespace

Players::Players(const MatchPlan& plan, std::uint64_t seed) : node_(makeNode("Players")) {
    if (plan.red != nullptr) plan.red(*node_)->join(Giocatore::ROSSO, seed);
    if (plan.blue != nullptr) plan.blue(*node_)->join(Giocatore::BLU, seed);
}

Players::~Players() {
    // The reference is empty if the node was destroyed before this object.
    if (Node* node = node_.get()) node->hidden().destroy();
}

std::array<int, 2> scoreOnDisplay() {
    if (!Controller::IsCreato()) return {};
    const Controller& controller = *Controller::Instance();
    return {numberIn(*controller.scrittaPuntiROSSO), numberIn(*controller.scrittaPuntiBLU)};
}

std::optional<Giocatore> winnerOnDisplay() {
    // Unlike scoreOnDisplay, this needs the Controller to exist already.
    const Controller& controller = *Controller::Instance();
    if (controller.vittoriaRossa->isActiveInScene()) return Giocatore::ROSSO;
    if (controller.vittoriaBlu->isActiveInScene()) return Giocatore::BLU;
    return std::nullopt;
}

bool isCountingDown() {
    return Controller::Instance()->cooldown->isPlaying;
}

MatchResult playMatch(AppRun& run, const MatchPlan& plan) {
    MenuUser user(run);
    user.reachGameList();
    // Taken once the list is reached, so that problems during the launch count towards this match
    // and earlier ones do not.
    const int errorsBefore = run.errors();
    const int warningsBefore = run.warnings();
    user.launch(plan.id, plan.computer);
    const Ref<Node> game = Controller::Instance()->scenaAttiva;
    Audio::forgetClipsPlayed();
    PoseHash hash;
    // The condition also serves as the frame hook: each check adds one round of poses to the hash.
    run.waitFor("the countdown to end", [&hash] {
        hash.addFrame();
        return !isCountingDown();
    });

    // Made after the countdown, so the bots join only when play begins. It has to outlive the
    // loop, since its destructor takes the bots away, also when Stuck is thrown.
    const Players players(plan, run.settings().seed);
    const double start = Time::now();
    const double realStart = Time::realNow();
    while (!winnerOnDisplay() && Time::realNow() - realStart < plan.limit) {
        run.step();
        // The reference turns empty once the game's tree is destroyed. Without this test, a match
        // that closed early would be stepped until the limit.
        if (!game) throw Stuck("the match closed without a winner");
        hash.addFrame();
    }
    // The duration uses Time::now while the limit uses Time::realNow, so the two need not agree.
    // After a timeout the winner is empty.
    return {.winner = winnerOnDisplay(),
            .score = scoreOnDisplay(),
            .seconds = Time::now() - start,
            .errors = run.errors() - errorsBefore,
            .warnings = run.warnings() - warningsBefore,
            .sounds = static_cast<int>(Audio::clipsPlayed().size()),
            .hash = hash.value()};
}

}  // namespace brenvale
