#pragma once

#include "engine/di/Container.h"
#include "game/Event/IEventAggregator.h"

#include <memory>
#include <vector>

namespace game {

// The one event bus of the run, registered in the root scope as IEventAggregator.
// Each event class's instance is resolved from the container at the class's first use (its
// single registration, see BaseEventRegisterer) and cached; after that an operation is one
// indexed look-up. Without a container (created directly, as tests do) it makes and owns the
// instances itself.
class EventAggregator final : public IEventAggregator {
public:
    EventAggregator() = default;
    explicit EventAggregator(engine::di::Resolver& container) : _container(&container) {}

    // Injection: the resolver of the scope that owns the bus; it must outlive the bus.
    void Construct(engine::di::Resolver& container) { _container = &container; }

protected:
    void* GetOrCreateEventInstance(const detail::EventClassInfo& eventClass) override;

private:
    void* CreateEventInstance(const detail::EventClassInfo& eventClass);

    engine::di::Resolver* _container = nullptr;
    std::vector<void*> _eventCache;                 // by event class index; null until first use
    std::vector<std::shared_ptr<void>> _ownEvents;  // only without a container
};

}  // namespace game
