/*
 * Stress test that makes random changes to a small heap of physics objects and checks that
 * velocities stay finite. `Meddler` holds the nodes and the dice; each call of `meddle` adds a
 * thing or alters one, then casts a ray. The test calls it before each frame, and `Hooks` on the
 * things calls it again from inside contact callbacks, so changes also arrive while a step is
 * reporting its contacts.
 */
#include <algorithm>
#include <array>
#include <random>

#include "engine/physics/test/BothDimensions.h"

namespace brenvale {
namespace {

/// Changes one thing about one of a heap of balls and boxes, as any game's callback might.
template <class In>
class Meddler {
public:
    explicit Meddler(unsigned seed) : dice_(seed) {}

    void meddle() {
        // Drops nodes that are gone, before `anyNode` dereferences one of the rest. It also lets
        // the heap fill up again.
        std::erase(nodes_, Ref<Node>());
        if (nodes_.size() < kHeap) return spawn();
        Node& node = anyNode();
        roll(2) == 0 ? changeNode(node) : changeBody(node.get<typename In::Body>());
        In::raycast(anyPoint(), anyPoint());
    }

    bool isSound() const {
        return std::ranges::all_of(nodes_, [](const Ref<Node>& node) {
            const auto body = node ? node->template get<typename In::Body>() : nullptr;
            return !body || body->velocity().isFinite();
        });
    }

private:
    static constexpr std::size_t kHeap = 12;

    struct Hooks : Component {
        explicit Hooks(Meddler& meddler) : owner(meddler) {}
        void onCollisionBegin2D(const Contact2D& /*contact*/) override { owner.meddle(); }
        void onCollisionBegin3D(const Contact3D& /*contact*/) override { owner.meddle(); }
        void onTriggerEnd2D(const Contact2D& /*contact*/) override { owner.meddle(); }
        void onTriggerEnd3D(const Contact3D& /*contact*/) override { owner.meddle(); }
        // A plain reference, so no step may run once the Meddler is gone.
        Meddler& owner;
    };

    std::size_t roll(std::size_t sides) { return dice_() % sides; }
    // Zero, tiny, mirrored and huge on purpose; the index must stay within the eight entries.
    float anySize() { return std::array{0.0f, 1e-4f, 2e-3f, 0.3f, 1.0f, 1.0f, -1.0f, 40.0f}[roll(8)]; }
    // Each coordinate runs from 0 to 3 in halves, which leaves 49 points, so things often
    // coincide. Used as a ray's direction, it can also be zero.
    Vec2 anyPoint() { return {static_cast<float>(roll(7)) / 2, static_cast<float>(roll(7)) / 2}; }
    Node& anyNode() { return *nodes_[roll(nodes_.size())]; }

    void spawn() {
        Node& node = makeNode("Thing").at(anyPoint());
        if (roll(4) != 0) node.add<typename In::Body>();
        if (roll(3) != 0) node.add<typename In::Ball>()->setTrigger(roll(4) == 0);
        if (roll(2) != 0) In::addBox(node, {1, 0.5f});
        if (roll(2) != 0) In::addBox(node.child("Arm").at(anyPoint()), {0.2f, 1});
        node.add<Hooks>(*this);
        nodes_.emplace_back(node);
    }

    void changeNode(Node& node) {
        switch (roll(6)) {
            case 0: node.destroy(); break;
            case 1: node.setActive(!node.isActive()); break;
            // Leaves and returns with no step in between, so old and new records exist side by
            // side.
            case 2: node.setActive(false), node.setActive(true); break;
            case 3: node.setPosition(anyPoint()); break;
            case 4: node.setLocalScale({anySize(), anySize(), anySize()}); break;
            // The x and y angles are multiples of 45 degrees up to 270, which also tilts 2D shapes
            // out of their plane.
            default: node.setLocalEuler(Vec3(anyPoint(), 1) * 90);
        }
    }

    void changeBody(Ref<typename In::Body> body) {
        if (!body) return;
        switch (roll(6)) {
            case 0: body->setEnabled(!body->isEnabled()); break;
            case 1: body->setType(static_cast<BodyType>(roll(3))); break;
            // The addition keeps the mass above zero when the size drawn is 0.
            case 2: body->setMass(std::abs(anySize()) + 1e-4f); break;
            case 3: body->movePosition(anyPoint()); break;
            case 4: body->setCenterOfMass(anyPoint() * anySize()); break;
            default: body->addForceAt(anyPoint() * anySize(), anyPoint(), ForceMode::Impulse);
        }
    }

    std::mt19937 dice_;
    std::vector<Ref<Node>> nodes_;
};

template <class In>
class ChaosTest : public WorldTest {};
TYPED_TEST_SUITE(ChaosTest, Dimensions);

TYPED_TEST(ChaosTest, NoOrderOfChangesUpsetsTheLibrary) {
    Meddler<TypeParam> meddler(1);
    makeBox<TypeParam>({0, -1}, {50, 1});
    for (int frame = 0; frame < 2000; ++frame) {
        meddler.meddle();
        this->runFrames(1);
        ASSERT_TRUE(meddler.isSound()) << "in frame " << frame;
    }
}

}  // namespace
}  // namespace brenvale
