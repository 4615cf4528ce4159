#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

namespace detail {

uint32_t NextComponentTypeId();

// Where a T sits inside each concrete component type, by type id: learnt on first use.
class ComponentCastTable {
public:
    static constexpr std::ptrdiff_t UNKNOWN = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t NOT_A_T = std::numeric_limits<std::ptrdiff_t>::max();

    std::ptrdiff_t Offset(uint32_t typeId) const { return typeId < _offsets.size() ? _offsets[typeId] : UNKNOWN; }
    void Learn(uint32_t typeId, std::ptrdiff_t offset) {
        if (typeId >= _offsets.size()) _offsets.resize(typeId + 1, UNKNOWN);
        _offsets[typeId] = offset;
    }

private:
    std::vector<std::ptrdiff_t> _offsets;
};

template <class T>
ComponentCastTable& CastTableOf() {
    static ComponentCastTable table;
    return table;
}

}  // namespace detail

// A small dense id per concrete component type, handed out the first time it is asked for;
// 0 is no type. GameObject::AddComponent stamps every component with its own type's id.
template <class T>
uint32_t ComponentTypeId() {
    static const uint32_t id = detail::NextComponentTypeId();
    return id;
}

// What dynamic_cast<T*> gives for a component, without walking the type hierarchy each time: a
// component of exactly type T is recognised by its id; for a base class or an interface of its
// type, the pointer adjustment is learnt once per concrete type (by one dynamic_cast) and
// reused. Components without a type id always take the dynamic_cast. Main thread only.
template <class T>
T* ComponentCast(Component& component, uint32_t typeId) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Plain, Component>) {
        return &component;
    } else {
        if (typeId == 0) return dynamic_cast<T*>(&component);
        if constexpr (std::is_base_of_v<Component, Plain>) {
            if (typeId == ComponentTypeId<Plain>()) return static_cast<T*>(&component);
            // Nothing derives from a final type: only its own id can be one.
            if constexpr (std::is_final_v<Plain>) return nullptr;
        }
        detail::ComponentCastTable& table = detail::CastTableOf<Plain>();
        std::ptrdiff_t offset = table.Offset(typeId);
        char* base = reinterpret_cast<char*>(&component);
        if (offset == detail::ComponentCastTable::UNKNOWN) {
            T* cast = dynamic_cast<T*>(&component);
            offset = cast ? reinterpret_cast<char*>(const_cast<Plain*>(cast)) - base
                          : detail::ComponentCastTable::NOT_A_T;
            table.Learn(typeId, offset);
        }
        return offset == detail::ComponentCastTable::NOT_A_T ? nullptr : reinterpret_cast<T*>(base + offset);
    }
}

}  // namespace engine
