/*
 * Expands the event class list into one container registration per class.
 */
#include "game/Event/Generated/BaseEventRegisterer.h"

#include "game/Event/Generated/AllEventClasses.h"

namespace game {
namespace {

// The unnamed argument serves only to deduce TEvents; the comma fold registers in list order.
template <class... TEvents>
void RegisterEach(engine::di::ScopeBuilder& builder, EventClassList<TEvents...>) {
    (builder.Register<TEvents>().AsSelf(), ...);
}

}  // namespace

void BaseEventRegisterer::RegisterAllEvents(engine::di::ScopeBuilder& builder) {
    RegisterEach(builder, AllEventClasses{});
}

}  // namespace game
