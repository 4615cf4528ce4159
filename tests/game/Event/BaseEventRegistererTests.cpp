/*
 * Builds a scope with nothing but BaseEventRegisterer's registrations and checks each class listed
 * in AllEventClasses against it. A class that is in the list but not registered fails here.
 */
#include "game/Event/Generated/BaseEventRegisterer.h"

#include "engine/di/Container.h"
#include "game/Event/Generated/AllEventClasses.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

template <class TEvent>
void ExpectSingleInstanceUnderOwnTypeOnly(engine::di::Scope& scope) {
    // Names the event class in failure messages, which would otherwise look alike for all classes.
    SCOPED_TRACE(engine::TypeId::Of<TEvent>().Name());
    TEvent& first = scope.Resolve<TEvent>();
    EXPECT_EQ(&first, &scope.Resolve<TEvent>());
    EXPECT_EQ(first.ListenerCount(), 0u);
    // Resolving by the BaseEvent base must not work; an event can be reached only by its own
    // class.
    EXPECT_FALSE(scope.IsRegistered(engine::TypeId::Of<BaseEvent<typename TEvent::Args>>()));
}

// The list argument is there only so that the compiler can deduce TEvents; the fold then runs the
// check once for each type, in order.
template <class... TEvents>
void ExpectEveryEventRegistered(engine::di::Scope& scope, EventClassList<TEvents...>) {
    (ExpectSingleInstanceUnderOwnTypeOnly<TEvents>(scope), ...);
}

TEST(BaseEventRegisterer, RegistersEveryEventClassAsOneInstanceUnderItsOwnType) {
    engine::di::ScopeBuilder builder("Root");
    BaseEventRegisterer::RegisterAllEvents(builder);
    std::unique_ptr<engine::di::Scope> scope = builder.Build();
    ExpectEveryEventRegistered(*scope, AllEventClasses{});
}

}  // namespace
}  // namespace game
