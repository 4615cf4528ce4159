/*
 * Hands out slot ids for live objects and retires them, so an id held elsewhere stops resolving
 * once ~Object releases the slot.
 */
#include "engine/scene/Handle.h"

namespace engine {

ObjectId ObjectRegistry::Register(Object* object) {
    ++_changes;
    uint32_t index;
    if (!_freeIndices.empty()) {
        index = _freeIndices.back();
        _freeIndices.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    _slots[index].object = object;
    return ObjectId{index, _slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    // A second release of {0, 1} finds generation 2 and does nothing.
    if (id.index >= _slots.size() || _slots[id.index].generation != id.generation) return;
    ++_changes;
    Slot& slot = _slots[id.index];
    slot.object = nullptr;
    ++slot.generation;
    // Generation 0 marks the null id, so a wrap from 4294967295 to 0 moves on to 1.
    if (slot.generation == 0) slot.generation = 1;
    _freeIndices.push_back(id.index);
}

Object::~Object() {
    if (_registry) _registry->Unregister(_id);
}

void Object::RegisterIn(ObjectRegistry& registry) {
    _registry = &registry;
    _id = registry.Register(this);
}

}  // namespace engine
