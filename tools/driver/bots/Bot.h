#pragma once

#include <cstdint>
#include <vector>

#include "app/match/Giocatore.h"
#include "engine/scene/World.h"
#include "tools/driver/bots/BotFinger.h"
#include "tools/driver/bots/BotScreen.h"
#include "tools/driver/bots/Mover.h"
#include "tools/driver/bots/Sight.h"

namespace brenvale {

class Body2D;
class Joystick;
class JoystickMobile;

/// Stands in for a person on either side. It may read the scene but acts by its fingers alone, watches
/// what moves through a Sight, and never draws from the match's generator.
class Bot : public Component {
public:
    static constexpr int kFingers = 5;

    /// Starts `play`. The driver calls it when the countdown has ended.
    void join(Giocatore side, std::uint64_t seed);

    void onLateFrame() final;
    void onDisable() final;

protected:
    /// The whole match. It is stopped when the victory banner shows.
    virtual Routine play() = 0;

    Giocatore side() const { return side_; }
    bool isRed() const { return side_ == Giocatore::ROSSO; }
    /// 1 for red and -1 for blue: the way up the screen that leads to the other player.
    float ahead() const { return isRed() ? 1 : -1; }
    /// Of something that each side has, its own and the rival's.
    template <class T>
    T mine(T red, T blue) const {
        return isRed() ? red : blue;
    }
    template <class T>
    T rivals(T red, T blue) const {
        return mine(blue, red);
    }
    /// A body as red would see it from this side's seat, so that a bot can always think of its own end as the
    /// bottom.
    Mover asRed(const Body2D& body) const;
    BotFinger& finger(int index = 0) { return fingers_.at(static_cast<std::size_t>(index)); }
    RandomStream& random() { return random_; }

    /// The running game's controller. Bots ask for it many times a frame, and the search walks every kept
    /// node first, so the answer is kept for as long as it stays alive and in the scene.
    template <class GameController>
    static GameController& game() {
        static Ref<GameController> found;
        if (!found || !found->node().isActiveInScene()) found = world().findFirst<GameController>();
        return *found;
    }
    /// The pixel of the bots' screen at which the main camera shows a point of the world.
    static Vec2 onScreen(Vec3 worldPoint);
    /// The side's screen joystick, in a game whose tree makes red's first.
    const JoystickMobile& ownStick() const;

    /// The pause before answering a surprise.
    Wait react();
    /// Lifts the finger if need be, takes it to `point` and presses.
    Routine pressAt(Vec2 point, int index = 0);
    /// Slides the finger to `point` in about `seconds`, or as fast as it can.
    Routine slideTo(Vec2 point, float seconds = 0, int index = 0);
    Routine tap(Vec2 point, int index = 0);
    /// Presses, slides and lifts while still moving.
    Routine swipe(Vec2 from, Vec2 to, float seconds, int index = 0);
    /// Call it every frame to hold a joystick: grabs it at `centre`, then leans by `offset` pixels.
    void steer(Vec2 centre, Vec2 offset, int index = 0);
    /// The same for a screen joystick, asking for a `direzione` (screen axes, at most 1 long). Lift the
    /// finger to let go. While the stick is switched off the finger waits above its home, and it takes
    /// the stick again when it comes back.
    void holdStick(const JoystickMobile& stick, Vec2 direction, int index = 0);
    /// The same for a joystick that lies in the x-y plane. A `direction` of length 1 leans it all the way.
    void holdStick(const Joystick& stick, Vec2 direction, int index = 0);

private:
    Giocatore side_ = Giocatore::ROSSO;
    RandomStream random_;
    std::vector<BotFinger> fingers_;
    /// Found on first use, since a match's sticks stay for the whole match.
    mutable Ref<JoystickMobile> ownStick_;
};

/// Puts one kind of bot on a node. Each game's test/Bot.cpp defines one, called `addBot`.
using BotMaker = Ref<Bot> (*)(Node&);

}  // namespace brenvale
