#pragma once

#include "game/AI/IAIState.h"

#include "engine/platform/BlockPool.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace game {

// The cached states of one opponent for one match: each state type is made with its defaults on
// first use and the same object is answered afterwards. Returned references stay valid as long as
// the factory.
class AIStateFactory {
public:
    template <class TState>
    requires std::is_base_of_v<IAIState, TState> TState& GetState() {
        std::unique_ptr<IAIState>& slot = _stateCache[std::type_index(typeid(TState))];
        if (!slot) slot = std::make_unique<TState>();
        return static_cast<TState&>(*slot);
    }

private:
    // Each opponent fills its own on its first throws: the entries' memory is pooled.
    using Entry = std::pair<const std::type_index, std::unique_ptr<IAIState>>;
    std::unordered_map<std::type_index, std::unique_ptr<IAIState>, std::hash<std::type_index>,
                       std::equal_to<std::type_index>, engine::PoolAllocator<Entry>>
        _stateCache;
};

}  // namespace game
