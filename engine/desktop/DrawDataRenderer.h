#pragma once

#include "engine/desktop/GlProgram.h"

#include <glm/glm.hpp>

struct ImDrawData;

namespace engine {

// Draws Dear ImGui draw data (2D triangles in window pixels, origin top-left) with its own
// GL 3.3 shader. Textures are GL texture names passed through ImTextureID. Needs a current GL
// context for its whole life.
class DrawDataRenderer {
public:
    DrawDataRenderer();
    ~DrawDataRenderer();
    DrawDataRenderer(const DrawDataRenderer&) = delete;
    DrawDataRenderer& operator=(const DrawDataRenderer&) = delete;

    // Alpha-blended, no depth test, clipped to each command's rectangle. framebufferSize is the
    // drawable size in pixels; the draw data's DisplaySize is scaled onto it.
    void Render(const ImDrawData& data, glm::ivec2 framebufferSize);

private:
    GlProgram _program;
    GLint _projectionLocation;
    GLint _textureLocation;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
};

}  // namespace engine
