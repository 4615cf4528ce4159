#pragma once

#include "engine/render/MeshData.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

// What to draw for its object: a primitive shape or a mesh of its own, in one colour, placed
// by the object's transform (LocalToWorldMatrix). Plain data for the renderer; nothing here
// touches the graphics library.
class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(const MeshShape& shape, const glm::vec4& color = glm::vec4(1.0f))
        : _shape(shape), _color(color) {}

    const MeshShape& Shape() const { return _shape; }
    void SetShape(const MeshShape& shape) { _shape = shape; }

    // Drawn in place of the shape. Shared and never changed once set (set another mesh to
    // change it), so a renderer may upload it once per pointer. An invalid mesh is refused
    // with an error and the previous one kept; the answer says whether it was taken.
    bool SetCustomMesh(std::shared_ptr<const MeshData> mesh);
    void ClearCustomMesh() { _customMesh.reset(); }
    // Null when the shape is drawn.
    const std::shared_ptr<const MeshData>& CustomMesh() const { return _customMesh; }

    // Material colour, RGBA 0 to 1.
    glm::vec4 Color() const { return _color; }
    void SetColor(const glm::vec4& rgba) { _color = rgba; }

    bool IsVisible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    // Visible, enabled and on an active object of a live scene.
    bool ShouldDraw() const { return _visible && IsActiveAndEnabled(); }

private:
    MeshShape _shape;
    std::shared_ptr<const MeshData> _customMesh;
    glm::vec4 _color{1.0f};
    bool _visible = true;
};

}  // namespace engine
