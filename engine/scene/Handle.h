#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object;

// Index plus generation; generation 0 is the null id.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

// Slot table behind every handle. A slot's generation changes when its object dies, so an old
// handle reads as gone instead of dangling.
class ObjectRegistry {
public:
    ObjectId Register(Object* object);
    void Unregister(ObjectId id);
    Object* Find(ObjectId id) const {
        if (id.generation == 0 || id.index >= _slots.size()) return nullptr;
        const Slot& slot = _slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    // Registrations and releases so far: equal counts mean no object came or went in between.
    uint64_t ChangeCount() const { return _changes; }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeIndices;
    uint64_t _changes = 0;
};

// Base of everything a handle can point at: scene objects and components.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _id; }
    ObjectRegistry* Registry() const { return _registry; }

protected:
    void RegisterIn(ObjectRegistry& registry);

private:
    ObjectRegistry* _registry = nullptr;
    ObjectId _id;
};

// A weak, typed reference to an Object: passed by value, null by default, and null once the
// object has been destroyed (at the end of the frame it was destroyed in).
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(T* object) {
        if (object && object->Registry()) {
            _registry = object->Registry();
            _id = object->Id();
            _object = object;
        }
    }

    // The pointer is kept beside the id so that reading needs no cast (and no complete type);
    // it is handed out only while the registry still knows the id.
    T* Get() const { return _registry && _registry->Find(_id) ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { *this = Handle(); }

    bool operator==(const Handle& other) const { return _registry == other._registry && _id == other._id; }

    template <class U>
    Handle<U> Cast() const {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }

private:
    ObjectRegistry* _registry = nullptr;
    ObjectId _id;
    T* _object = nullptr;
};

template <class T>
Handle<T> MakeHandle(T* object) {
    return Handle<T>(object);
}

template <class T>
Handle<T> MakeHandle(T& object) {
    return Handle<T>(&object);
}

}  // namespace engine
