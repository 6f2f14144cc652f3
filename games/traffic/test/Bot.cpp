#include "tools/driver/bots/Bot.h"

#include <vector>

#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "games/traffic/ControllerTraffico.h"
#include "games/traffic/MacchininaTraffico.h"
#include "games/traffic/OstacoloTraffico.h"
#include "games/traffic/layout.h"

namespace brenvale::traffic {
namespace {

constexpr int kHeadings = 12;
/// Seconds ahead that the bot looks, in steps of this many seconds.
constexpr float kHorizon = 1.2F;
constexpr float kLookStep = 0.15F;
/// World units of room that it likes to keep round the traffic.
constexpr float kMargin = 0.7F;
/// Where it likes to drive: a little below the middle, out of the oncoming lanes.
constexpr float kHomeX = 1;
/// How close to the broken edge it lets itself come.
constexpr float kEdgeRoom = 4.4F;
constexpr float kCaution = 4;
constexpr float kExposure = 2;

struct Vehicle {
    Vec2 centre;
    /// World units a second along +x.
    float speed;
    Vec2 half;
};

struct Glance {
    Vec2 self;
    Vec2 velocity;
    Vec2 rival;
    std::vector<Vehicle> traffic;
};

Vec2 sizeOf(TipoOstacoloTraffico type) {
    switch (type) {
        case TipoOstacoloTraffico::Autobus: return kBusSize;
        case TipoOstacoloTraffico::Macchina: return kSaloonSize;
        case TipoOstacoloTraffico::Camion: return kLorrySize;
    }
    return kSaloonSize;
}

/// Keeps its car out of the traffic's way and well clear of the broken edge, and stays off the oncoming
/// lanes when it can.
class TrafficBot final : public Bot {
    Routine play() override {
        const JoystickMobile& stick = ownStick();
        while (true) {
            const Glance& view = sight_.see(look());
            const Vec2 way = bestWay(view);
            holdStick(stick, toScreen(way));
            co_await nextFrame();
        }
    }

    const MacchininaTraffico& car() const {
        const ControllerTraffico& match = game<ControllerTraffico>();
        return *match.macchinine.at(isRed() ? 0 : 1);
    }

    /// The scene as it should be by the time the bot's answer counts.
    Glance look() const {
        const ControllerTraffico& match = game<ControllerTraffico>();
        const MacchininaTraffico& own = car();
        const MacchininaTraffico& other = *match.macchinine.at(isRed() ? 1 : 0);
        Glance view{own.myRigidbody->position() + own.myRigidbody->velocity() * kReactionTime,
                    own.myRigidbody->velocity(),
                    other.myRigidbody->position(),
                    {}};
        for (const Ref<OstacoloTraffico>& vehicle : match.ostacoli) {
            if (!vehicle->attivo) continue;
            const float speed = match.velocitaCorsa * vehicle->velocita;
            view.traffic.push_back({vehicle->node().position().xy() + Vec2{speed * kReactionTime, 0}, speed,
                                    sizeOf(vehicle->tipoOstacolo) / 2});
        }
        return view;
    }

    Vec2 bestWay(const Glance& view) const {
        Vec2 best;
        float lowest = cost(view, Vec2::zero());
        for (int index = 0; index < kHeadings; ++index) {
            for (const float lean : {0.4F, 1.F}) {
                const Vec2 way = compassPoint(index, kHeadings) * lean;
                const float price = cost(view, way);
                if (price >= lowest) continue;
                lowest = price;
                best = way;
            }
        }
        return best;
    }

    /// What holding `way` for the next second would cost.
    float cost(const Glance& view, Vec2 way) const {
        const MacchininaTraffico& own = car();
        const float drag = own.myRigidbody->drag();
        const Vec2 topSpeed{way.x * own.velocitaMovimento * own.modificatoreDirezione.x / drag,
                            way.y * own.velocitaMovimento * own.modificatoreDirezione.y / drag};
        Vec2 place = view.self;
        Vec2 velocity = view.velocity;
        float risk = 0;
        for (float time = kLookStep; time <= kHorizon; time += kLookStep) {
            velocity += (topSpeed - velocity) * std::min(1.F, drag * kLookStep);
            place += velocity * kLookStep;
            place.y = clamp(place.y, -kHalfRoad + kCarSize.y / 2, kHalfRoad - kCarSize.y / 2);
            place.x = std::max(place.x, kHeadroom + kCarSize.x / 2);
            const float weight = 1.3F - time / kHorizon;
            for (const Vehicle& vehicle : view.traffic) risk += weight * danger(place, vehicle, time);
            risk += weight * std::max(0.F, place.x - (kBrokenEdge - kEdgeRoom));
        }
        const float oncoming = place.y < -kHalfMedian ? 1.F : 0.F;
        const float crowding = std::max(0.F, 2.8F - distance(place, view.rival)) / 2;
        return risk * kCaution + exposure(view, place) + std::abs(place.x - kHomeX) * 0.075F +
               oncoming * 0.4F + crowding * 0.3F;
    }

    /// How soon something in the way at `place` would arrive there: a lane with a bus bearing down is worth
    /// leaving before the bus is near.
    static float exposure(const Glance& view, Vec2 place) {
        float total = 0;
        for (const Vehicle& vehicle : view.traffic) {
            const float apartY = std::abs(place.y - vehicle.centre.y) - vehicle.half.y - kCarSize.y / 2;
            if (apartY > kMargin) continue;
            const float gap = place.x - vehicle.centre.x - vehicle.half.x - kCarSize.x / 2;
            if (gap < -kCarSize.x) continue;
            const float seconds = std::max(0.F, gap) / std::max(vehicle.speed, 2.F);
            total += kExposure / (seconds + 0.4F);
        }
        return total;
    }

    static float danger(Vec2 place, const Vehicle& vehicle, float time) {
        const Vec2 centre = vehicle.centre + Vec2{vehicle.speed * time, 0};
        const float apartX = std::abs(place.x - centre.x) - vehicle.half.x - kCarSize.x / 2;
        const float apartY = std::abs(place.y - centre.y) - vehicle.half.y - kCarSize.y / 2;
        return std::max(0.F, kMargin - std::max(apartX, apartY));
    }

    Sight<Glance> sight_;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<TrafficBot>();
}

}  // namespace brenvale::traffic
