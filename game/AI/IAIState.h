#pragma once

#include "engine/platform/BlockPool.h"

namespace game {

class AIStateContext;

// One state of an opponent's state machine. The context calls Enter when the state becomes
// current, Update once per frame while it is, and Exit when it is left. A state may change the
// context's state from Enter or Update; it stays alive until that call has returned.
class IAIState {
public:
    virtual ~IAIState() = default;

    // States are made at every throw: their memory is pooled.
    static void* operator new(std::size_t bytes) { return engine::BlockPool::Allocate(bytes); }
    static void operator delete(void* state) { engine::BlockPool::Release(state); }

    virtual void Enter(AIStateContext& context) = 0;
    virtual void Update(AIStateContext& context) = 0;
    virtual void Exit(AIStateContext& context) = 0;
};

}  // namespace game
