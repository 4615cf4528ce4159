#pragma once

#include "engine/di/Container.h"
#include "engine/di/TypeId.h"

#include <cstddef>
#include <memory>

namespace game::detail {

// Process-wide dense numbers for event classes, 0, 1, 2, ... in order of first use.
size_t NextEventClassIndex();

// What the type-erased part of the bus needs to know about one event class.
struct EventClassInfo {
    size_t Index;  // dense number of the class, the key of the aggregator's cache
    engine::TypeId Type;
    // The container's single instance of the class.
    void* (*Resolve)(engine::di::Resolver& container);
    // A new instance, for a bus that has no container.
    std::shared_ptr<void> (*Create)();

    template <class TEvent>
    static const EventClassInfo& Of() {
        static const EventClassInfo info{
            NextEventClassIndex(),
            engine::TypeId::Of<TEvent>(),
            [](engine::di::Resolver& container) -> void* { return &container.Resolve<TEvent>(); },
            []() -> std::shared_ptr<void> { return std::make_shared<TEvent>(); },
        };
        return info;
    }
};

}  // namespace game::detail
