#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One bit per layer index.
using LayerMask = uint32_t;
inline constexpr LayerMask ALL_LAYERS = 0xFFFFFFFFu;

// Named collision layers and the symmetric matrix of which layers collide. Layer 0 is "Default".
// A new layer collides with every layer until told otherwise. The matrix is read when bodies join
// the physics world, so set it up before building the world (it travels in PhysicsSettings).
class CollisionLayers {
public:
    static constexpr int MAX_LAYERS = 32;
    static constexpr int DEFAULT_LAYER = 0;

    CollisionLayers();

    // The index of the new layer, or of the existing one with that name; -1 when all 32 are taken.
    int Add(std::string_view name);
    // -1 when there is no layer of that name.
    int IndexOf(std::string_view name) const;
    // Empty for an index that is not a layer.
    const std::string& Name(int index) const;
    int Count() const { return static_cast<int>(_names.size()); }
    bool IsValid(int index) const { return index >= 0 && index < Count(); }

    // Both directions at once. Invalid indices are ignored.
    void SetCollides(int layerA, int layerB, bool collides);
    bool Collides(int layerA, int layerB) const;
    // The layers that `layer` collides with.
    LayerMask CollisionMask(int layer) const;
    // The mask of the named layers; unknown names are skipped.
    LayerMask MaskOf(std::initializer_list<std::string_view> names) const;

    static LayerMask Bit(int layer) { return LayerMask{1} << layer; }

private:
    std::vector<std::string> _names;
    std::array<LayerMask, MAX_LAYERS> _masks{};
};

}  // namespace engine
