/*
 * Checks Subscription, the owning handle that HandlerList::Subscribe returns: its handler leaves
 * the list when the handle is reset, overwritten or destroyed. Ownership moves with the handle,
 * and a handle whose list has gone turns inactive. Each Run clears the record and delivers once,
 * so its result shows who is subscribed at that moment.
 */
#include "engine/core/HandlerList.h"

#include "tests/engine/core/Probe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using test::Calls;
using test::Probe;
using List = HandlerList<void(int)>;
using Handler = List::Handler;

class SubscriptionTest : public ::testing::Test {
protected:
    Subscription Subscribe(Probe& probe) { return list->Subscribe(Handler::Bind<&Probe::OnCall>(probe)); }
    Calls Run() {
        calls.clear();
        list->Invoke(0);
        return calls;
    }

    Calls calls;
    Probe a{"A", &calls};
    Probe b{"B", &calls};
    // Held by pointer so that a test can destroy the list while subscriptions to it still exist.
    std::unique_ptr<List> list = std::make_unique<List>();
};

TEST_F(SubscriptionTest, EndsWithItsLastOwner) {
    {
        Subscription first = Subscribe(a);
        Subscription second = Subscribe(b);
        EXPECT_EQ(Run(), (Calls{"A", "B"}));

        Subscription moved = std::move(first);  // still subscribed, now through moved
        // The moved-from handle must be inactive, or its destructor would end the subscription
        // that moved now owns.
        EXPECT_FALSE(first.IsActive());
        EXPECT_TRUE(moved.IsActive());
        EXPECT_EQ(Run(), (Calls{"A", "B"}));

        moved = std::move(second);  // ends A's subscription, takes over B's
        EXPECT_EQ(Run(), (Calls{"B"}));
    }
    EXPECT_TRUE(list->IsEmpty());
}

TEST_F(SubscriptionTest, ResetRemovesOnceAndOnlyItsOwnHandler) {
    Subscription held = Subscribe(a);
    // Add returns no handle, so B stays in the list whatever happens to the subscription; the
    // second Reset must not touch it.
    list->Add(Handler::Bind<&Probe::OnCall>(b));
    held.Reset();
    held.Reset();
    EXPECT_FALSE(held.IsActive());
    EXPECT_EQ(Run(), (Calls{"B"}));
    // An empty handler is not added, so there is nothing to own.
    EXPECT_FALSE(list->Subscribe(Handler()).IsActive());
}

TEST_F(SubscriptionTest, ResetDuringADeliveryHoldsFromTheNextOne) {
    Subscription second;
    auto first = [&](int) {
        calls.push_back("first");
        second.Reset();
    };
    Subscription firstSubscription = list->Subscribe(Handler::Bind(first));
    second = Subscribe(a);
    // A still runs in this delivery, although its subscription ended just before its turn.
    EXPECT_EQ(Run(), (Calls{"first", "A"}));
    EXPECT_EQ(Run(), (Calls{"first"}));
}

TEST_F(SubscriptionTest, OutlivingTheListIsHarmless) {
    std::vector<Subscription> held;
    for (int i = 0; i < 20; ++i) held.push_back(Subscribe(i % 2 ? a : b));  // moved as the vector grows
    EXPECT_EQ(list->Count(), 20u);
    // Erasing from the middle shifts the later handles down by move assignment. Only the erased
    // handle's handler may leave the list, so the count falls by exactly one.
    held.erase(held.begin() + 3);
    EXPECT_EQ(list->Count(), 19u);

    list.reset();
    for (const Subscription& subscription : held) EXPECT_FALSE(subscription.IsActive());
    held.clear();  // touches no list
}

}  // namespace
}  // namespace engine
