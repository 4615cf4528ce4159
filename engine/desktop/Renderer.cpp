/*
 * Clears the framebuffer to black, draws the scene into the logical screen's viewport, then paints
 * the UI over it through ImGui.
 */
#include "engine/desktop/Renderer.h"

#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

#include <epoxy/gl.h>

namespace engine {

// _painter is given _imgui, so _imgui must stay declared before it.
Renderer::Renderer(glm::ivec2 framebufferSize)
    : _imgui(LogicalScreen(framebufferSize.x, framebufferSize.y).Scale()), _painter(_imgui) {}

Renderer::~Renderer() = default;

void Renderer::Render(World& world, glm::ivec2 framebufferSize) {
    const LogicalScreen screen(framebufferSize.x, framebufferSize.y);
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    // glClear obeys the scissor box, which would otherwise leave parts uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _scene.Render(world, screen, framebufferSize);
    RenderUi(world, screen, framebufferSize);
}

void Renderer::RenderUi(World& world, const LogicalScreen& screen, glm::ivec2 framebufferSize) {
    ImDrawList& list = _imgui.BeginFrame(glm::vec2(framebufferSize));
    // Without a UiSystem the ImGui frame still begins and ends, just empty.
    if (const UiSystem* ui = world.GetSystem<UiSystem>()) _painter.Paint(list, ui->CanvasesInDrawOrder(), screen);
    _drawData.Render(_imgui.EndFrame(), framebufferSize);
}

}  // namespace engine
