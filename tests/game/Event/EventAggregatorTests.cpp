#include "game/Event/EventAggregator.h"

#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "game/Event/Generated/BaseEventRegisterer.h"
#include "game/Event/InGame/MatchEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

using Calls = std::vector<std::string>;

// A subscriber that records each delivery by name.
struct Listener {
    std::string name;
    Calls* calls;
    void OnLevelStart(const LevelStartArgs& args) { calls->push_back(name + ":" + std::to_string(args.LevelNumber)); }
    void OnNewWorld(const NewWorldArgs&) { calls->push_back(name + ":world"); }
};

using LevelStartHandler = LevelStartEvent::Handler;

// The bus as the root scope builds it: every event class registered, the bus resolved through
// its interface.
class EventAggregatorTest : public ::testing::Test {
protected:
    EventAggregatorTest() {
        engine::di::ScopeBuilder builder("Root");
        BaseEventRegisterer::RegisterAllEvents(builder);
        builder.Register<EventAggregator>().As<IEventAggregator>();
        scope = builder.Build();
        events = &scope->Resolve<IEventAggregator>();
    }

    // Plain subscriptions: kept for the whole test, taken off only by Unsubscribe.
    void Subscribe(Listener& listener) { Keep(events->Subscribe<LevelStartEvent, &Listener::OnLevelStart>(listener)); }
    void Keep(engine::Subscription subscription) { held.push_back(std::move(subscription)); }
    void Unsubscribe(Listener& listener) { events->Unsubscribe<LevelStartEvent, &Listener::OnLevelStart>(listener); }
    Calls Publish(int levelNumber = 0) {
        calls.clear();
        events->Publish<LevelStartEvent>({.LevelNumber = levelNumber});
        return calls;
    }

    engine::LogCapture log;
    std::unique_ptr<engine::di::Scope> scope;
    IEventAggregator* events = nullptr;
    Calls calls;
    Listener a{"A", &calls};
    Listener b{"B", &calls};
    Listener c{"C", &calls};
    std::vector<engine::Subscription> held;
};

TEST_F(EventAggregatorTest, FirstPublishUsesTheContainerInstanceAndKeepsIt) {
    EXPECT_EQ(Publish(), Calls{});

    Subscribe(a);
    EXPECT_EQ(scope->Resolve<LevelStartEvent>().ListenerCount(), 1u);
    EXPECT_EQ(Publish(7), Calls{"A:7"});
}

TEST_F(EventAggregatorTest, UnsubscribeBeforeAnySubscribeChangesNothing) {
    Unsubscribe(a);
    Subscribe(b);
    EXPECT_EQ(Publish(), Calls{"B:0"});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventAggregatorTest, HandlerSubscribedTwiceRunsTwiceUntilUnsubscribedOnce) {
    Subscribe(a);
    Subscribe(a);
    EXPECT_EQ(Publish(), (Calls{"A:0", "A:0"}));

    Unsubscribe(a);  // a handler made anew equals the subscribed one
    EXPECT_EQ(Publish(), Calls{"A:0"});
}

TEST_F(EventAggregatorTest, UnsubscribeRemovesTheLastEqualHandler) {
    Subscribe(a);
    Subscribe(b);
    Subscribe(a);
    Unsubscribe(a);
    EXPECT_EQ(Publish(), (Calls{"A:0", "B:0"}));
}

TEST_F(EventAggregatorTest, ChangesDuringADeliveryHoldFromTheNextDelivery) {
    // The first handler unsubscribes itself and C and subscribes B.
    LevelStartHandler changer;
    auto change = [&](const LevelStartArgs&) {
        calls.push_back("changer");
        events->Unsubscribe<LevelStartEvent>(changer);
        Unsubscribe(c);
        Subscribe(b);
    };
    changer = LevelStartHandler::Bind(change);
    Keep(events->Subscribe<LevelStartEvent>(changer));
    Subscribe(a);
    Subscribe(c);

    EXPECT_EQ(Publish(), (Calls{"changer", "A:0", "C:0"}));
    EXPECT_EQ(Publish(), (Calls{"A:0", "B:0"}));
}

TEST_F(EventAggregatorTest, FailingHandlerEndsTheDeliveryAndReachesThePublisher) {
    bool fail = true;
    auto failing = [&](const LevelStartArgs&) {
        calls.push_back("B");
        if (fail) throw std::runtime_error("B failed");
    };
    Subscribe(a);
    Keep(events->Subscribe<LevelStartEvent>(LevelStartHandler::Bind(failing)));
    Subscribe(c);

    calls.clear();
    EXPECT_THROW(events->Publish<LevelStartEvent>({}), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"A:0", "B"}));

    fail = false;
    EXPECT_EQ(Publish(), (Calls{"A:0", "B", "C:0"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventAggregatorTest, EventPublishedFromAHandlerIsDeliveredBeforeTheNextHandler) {
    auto publishWorld = [&](const LevelStartArgs&) { events->Publish<NewWorldUnlockEvent>({}); };
    Keep(events->Subscribe<LevelStartEvent>(LevelStartHandler::Bind(publishWorld)));
    Subscribe(a);
    Keep(events->Subscribe<NewWorldUnlockEvent, &Listener::OnNewWorld>(b));
    Keep(events->Subscribe<NewWorldUnlockEvent, &Listener::OnNewWorld>(c));

    EXPECT_EQ(Publish(), (Calls{"B:world", "C:world", "A:0"}));
}

TEST_F(EventAggregatorTest, LateListenersRunAfterEveryNormalListenerWhateverTheSubscriptionOrder) {
    Keep(events->SubscribeLast<LevelStartEvent, &Listener::OnLevelStart>(c));
    Subscribe(a);
    Subscribe(b);
    EXPECT_EQ(Publish(), (Calls{"A:0", "B:0", "C:0"}));

    // The late group keeps its own list: removing a late handler leaves an equal normal one.
    Subscribe(c);
    events->UnsubscribeLast<LevelStartEvent, &Listener::OnLevelStart>(c);
    EXPECT_EQ(Publish(), (Calls{"A:0", "B:0", "C:0"}));
    Unsubscribe(c);
    EXPECT_EQ(Publish(), (Calls{"A:0", "B:0"}));
}

TEST_F(EventAggregatorTest, UnregisteredEventClassFailsWithTheContainerError) {
    struct UnregisteredArgs {};
    class UnregisteredEvent final : public BaseEvent<UnregisteredArgs> {};

    EXPECT_THROW(events->Publish<UnregisteredEvent>({}), engine::di::ResolutionError);
    // Nothing was cached: the next use asks the container again.
    EXPECT_THROW(Keep(events->Subscribe<UnregisteredEvent>(UnregisteredEvent::Handler())), engine::di::ResolutionError);
}

TEST_F(EventAggregatorTest, LateListenersAreTheOnesOfWhenTheDeliveryBegan) {
    // A normal handler removes late listener B and adds late listener C: this delivery still
    // calls B and not C, the next one C and not B.
    auto change = [&](const LevelStartArgs&) {
        calls.push_back("changer");
        events->UnsubscribeLast<LevelStartEvent, &Listener::OnLevelStart>(b);
        Keep(events->SubscribeLast<LevelStartEvent, &Listener::OnLevelStart>(c));
    };
    engine::Subscription changer = events->Subscribe<LevelStartEvent>(LevelStartHandler::Bind(change));
    Keep(events->SubscribeLast<LevelStartEvent, &Listener::OnLevelStart>(b));
    Subscribe(a);

    EXPECT_EQ(Publish(), (Calls{"changer", "A:0", "B:0"}));
    changer.Reset();
    EXPECT_EQ(Publish(), (Calls{"A:0", "C:0"}));
}

// A listener whose handler is declared in a base, reached through a second base so that the
// subobject does not start at the object's address.
struct Tagged {
    int tag = 7;
};
struct DerivedListener : Tagged, Listener {
    DerivedListener(std::string name, Calls* calls) : Listener{std::move(name), calls} {}
};

TEST_F(EventAggregatorTest, HandlerBoundThroughABaseUnsubscribesTheOneBoundThroughTheDerivedType) {
    DerivedListener derived("D", &calls);
    Keep(events->Subscribe<LevelStartEvent, &Listener::OnLevelStart>(derived));
    Listener& asBase = derived;
    Unsubscribe(asBase);
    EXPECT_EQ(Publish(), Calls{});
}

TEST_F(EventAggregatorTest, SubscriptionUnsubscribesWhenItEnds) {
    {
        engine::Subscription normal = events->Subscribe<LevelStartEvent, &Listener::OnLevelStart>(a);
        engine::Subscription late = events->SubscribeLast<LevelStartEvent, &Listener::OnLevelStart>(b);
        EXPECT_EQ(Publish(), (Calls{"A:0", "B:0"}));
    }
    EXPECT_EQ(Publish(), Calls{});

    // A subscription may outlive the bus's instances: it then touches nothing.
    engine::Subscription outliving = events->Subscribe<LevelStartEvent, &Listener::OnLevelStart>(a);
    held.clear();
    scope.reset();
    EXPECT_FALSE(outliving.IsActive());
}

TEST(EventAggregator, WithoutAContainerMakesItsOwnInstances) {
    Calls calls;
    Listener listener{"A", &calls};
    EventAggregator events;
    engine::Subscription subscription = events.Subscribe<LevelStartEvent, &Listener::OnLevelStart>(listener);
    events.Publish<LevelStartEvent>({.LevelNumber = 3});

    EventAggregator other;  // a second bus has instances of its own
    other.Publish<LevelStartEvent>({.LevelNumber = 4});
    EXPECT_EQ(calls, Calls{"A:3"});
}

}  // namespace
}  // namespace game
