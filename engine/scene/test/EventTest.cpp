/*
 * Exercises events and callbacks: which arguments a bound method gets, calls that outlive their
 * target, and the order of bound and listening functions.
 */
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

struct Counter : Component {
    int total = 0;
    void add(int amount) { total += amount; }
    void bump() { ++total; }
};

using Events = WorldTest;

TEST_F(Events, MethodsTakeTheArgumentAFixedOneOrNone) {
    const Ref<Counter> counter = makeNode("Counter").add<Counter>();
    Event<int> event;
    event.bind(counter, &Counter::add).bind(*counter, &Counter::add, 100).bind(counter.get(), &Counter::bump);
    event.invoke(10);
    // The invoke gives 10, the fixed argument 100 and bump 1.
    EXPECT_EQ(counter->total, 111);

    const Action later = callback(counter, &Counter::bump);
    counter->node().destroy();
    runFrames();
    // The counter is destroyed by now, so neither the event nor the callback has a live target.
    event.invoke(10);
    later();
}

TEST_F(Events, BoundListenersRunFirstAndTheListMayChangeMidWalk) {
    Event<> event;
    std::string order;
    ListenerId once{};
    once = event.listen([&] {
        order += "once ";
        EXPECT_TRUE(event.unlisten(once));
        event.listen([&] { order += "added "; });
    });
    EXPECT_FALSE(event.isBound());
    event.bind([&] { order += "bound "; });

    event.invoke();
    event.invoke();
    // The listener added during the first call waits for the second, by which time "once" has
    // removed itself.
    EXPECT_EQ(order, "bound once bound added ");
    EXPECT_FALSE(event.unlisten(once));
    EXPECT_EQ(event.boundCount(), 1);
    EXPECT_EQ(event.listenerCount(), 1);
}

}  // namespace
}  // namespace brenvale
