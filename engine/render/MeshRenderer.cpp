/*
 * The gate a custom mesh passes before it is stored: null is tested first, so IsValid is never
 * called on it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace engine {

bool MeshRenderer::SetCustomMesh(std::shared_ptr<const MeshData> mesh) {
    if (!mesh || !mesh->IsValid()) {
        Log::Error(fmt::format("Invalid mesh refused for {}", GetGameObject().Name()));
        return false;
    }
    _customMesh = std::move(mesh);
    return true;
}

}  // namespace engine
