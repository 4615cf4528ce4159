#pragma once

#include "engine/desktop/DrawDataRenderer.h"
#include "engine/desktop/ImGuiCanvas.h"
#include "engine/desktop/SceneRenderer.h"
#include "engine/desktop/UiPainter.h"
#include "engine/input/LogicalScreen.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

class World;

// Draws one frame of the world into the current framebuffer: the main camera's view of the
// meshes inside the letterboxed logical screen, then every canvas on top. Only reads the world.
// Needs a current GL context for its whole life.
class Renderer {
public:
    // framebufferSize: the drawable size at start, used to bake the fonts.
    explicit Renderer(glm::ivec2 framebufferSize);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Render(World& world, glm::ivec2 framebufferSize);

private:
    void RenderUi(World& world, const LogicalScreen& screen, glm::ivec2 framebufferSize);

    SceneRenderer _scene;
    ImGuiCanvas _imgui;
    DrawDataRenderer _drawData;
    UiPainter _painter;
};

}  // namespace engine
