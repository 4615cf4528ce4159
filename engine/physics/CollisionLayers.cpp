/*
 * Gives layer names an index and stores for each layer a bit mask of those it collides with. An
 * index is both the position in _names and the bit number in the masks; layers are not removed, so
 * it stays valid.
 */
#include "engine/physics/CollisionLayers.h"

namespace engine {

CollisionLayers::CollisionLayers() {
    // Filling all the masks now means Add only has to store a name.
    _masks.fill(ALL_LAYERS);
    _names.emplace_back("Default");
}

int CollisionLayers::Add(std::string_view name) {
    // Looked up before the capacity check, so a known name is still found when the table is full.
    if (int existing = IndexOf(name); existing >= 0) return existing;
    if (Count() >= MAX_LAYERS) return -1;
    _names.emplace_back(name);
    return Count() - 1;
}

int CollisionLayers::IndexOf(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (_names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& CollisionLayers::Name(int index) const {
    static const std::string NONE;
    return IsValid(index) ? _names[static_cast<size_t>(index)] : NONE;
}

void CollisionLayers::SetCollides(int layerA, int layerB, bool collides) {
    if (!IsValid(layerA) || !IsValid(layerB)) return;
    // Both masks change together, so Collides can read just one. For layers 1 and 3, mask 1
    // changes bit value 8 and mask 3 changes bit value 2.
    auto& a = _masks[static_cast<size_t>(layerA)];
    auto& b = _masks[static_cast<size_t>(layerB)];
    if (collides) {
        a |= Bit(layerB);
        b |= Bit(layerA);
    } else {
        a &= ~Bit(layerB);
        b &= ~Bit(layerA);
    }
}

bool CollisionLayers::Collides(int layerA, int layerB) const {
    if (!IsValid(layerA) || !IsValid(layerB)) return false;
    return (CollisionMask(layerA) & Bit(layerB)) != 0;
}

LayerMask CollisionLayers::CollisionMask(int layer) const {
    return IsValid(layer) ? _masks[static_cast<size_t>(layer)] : 0;
}

LayerMask CollisionLayers::MaskOf(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    for (std::string_view name : names)
        if (int index = IndexOf(name); index >= 0) mask |= Bit(index);
    return mask;
}

}  // namespace engine
