/*
 * Streams ImGui draw lists into one vertex buffer and one index buffer and draws their commands as
 * textured, vertex-coloured triangles. The constructor records the ImDrawVert layout in a vertex
 * array once; Render then refills the buffers list by list and issues one draw per visible
 * command. Positions are mapped by a projection in DisplaySize units, while clip rectangles are
 * scaled and flipped on the CPU, because GL wants them in framebuffer pixels from the bottom.
 * Render leaves blending on and culling and depth testing off, so later drawing must set its own
 * state.
 */
#include "engine/desktop/DrawDataRenderer.h"

#include <imgui.h>

#include <cstdint>

namespace engine {

namespace {

constexpr const char* VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = inUv;
    vColor = inColor;
    gl_Position = uProjection * vec4(inPosition, 0.0, 1.0);
}
)";

constexpr const char* FRAGMENT_SHADER = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    outColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace

// _program must stay declared before the two locations, because their initialisers query the
// linked program.
DrawDataRenderer::DrawDataRenderer()
    : _program(VERTEX_SHADER, FRAGMENT_SHADER),
      _projectionLocation(_program.Uniform("uProjection")),
      _textureLocation(_program.Uniform("uTexture")) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE maps each colour byte from 0..255 to 0..1, so the shader receives a ready vec4.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
}

DrawDataRenderer::~DrawDataRenderer() {
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void DrawDataRenderer::Render(const ImDrawData& data, glm::ivec2 framebufferSize) {
    // Besides skipping a frame with no area, this keeps the divisions for scale and the projection
    // away from zero.
    if (data.DisplaySize.x <= 0.0f || data.DisplaySize.y <= 0.0f || framebufferSize.x <= 0 || framebufferSize.y <= 0)
        return;
    const ImVec2 scale(static_cast<float>(framebufferSize.x) / data.DisplaySize.x,
                       static_cast<float>(framebufferSize.y) / data.DisplaySize.y);

    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha uses its own factors so that coverage accumulates: 0.5 drawn over 0.5 leaves 0.5 + 0.5
    // * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);

    // Pixels with the origin at the top left, as the draw lists are built.
    const float left = data.DisplayPos.x;
    const float right = data.DisplayPos.x + data.DisplaySize.x;
    const float top = data.DisplayPos.y;
    const float bottom = data.DisplayPos.y + data.DisplaySize.y;
    // Column-major, so the translation sits in the last four values. It maps left to -1, right to
    // 1, top to 1 and bottom to -1: with left 0 and right 800, x = 200 becomes 400 / 800 - 1 =
    // -0.5.
    const float projection[16] = {
        2.0f / (right - left),
        0.0f,
        0.0f,
        0.0f,
        0.0f,
        2.0f / (top - bottom),
        0.0f,
        0.0f,
        0.0f,
        0.0f,
        -1.0f,
        0.0f,
        (right + left) / (left - right),
        (top + bottom) / (bottom - top),
        0.0f,
        1.0f,
    };
    _program.Use();
    glUniformMatrix4fv(_projectionLocation, 1, GL_FALSE, projection);
    glUniform1i(_textureLocation, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vertexArray);
    // The array buffer binding is not part of the vertex array, and the glBufferData calls below
    // write to whatever is bound.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);

    for (int listIndex = 0; listIndex < data.CmdListsCount; ++listIndex) {
        const ImDrawList& list = *data.CmdLists[listIndex];
        // Replacing the store keeps the buffer's name, so the attribute pointers set in the
        // constructor stay valid for each list.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * sizeof(ImDrawVert),
                     list.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.Size) * sizeof(ImDrawIdx),
                     list.IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list.CmdBuffer) {
            if (command.UserCallback) continue;  // nothing we draw installs callbacks
            const float clipLeft = (command.ClipRect.x - left) * scale.x;
            const float clipTop = (command.ClipRect.y - top) * scale.y;
            const float clipRight = (command.ClipRect.z - left) * scale.x;
            const float clipBottom = (command.ClipRect.w - top) * scale.y;
            // Negative sizes would make glScissor fail, and an empty rectangle shows nothing.
            if (clipRight <= clipLeft || clipBottom <= clipTop) continue;
            // GL measures the box from its lower edge: in a 600 pixel high framebuffer, a
            // clipBottom of 150 gives y = 450.
            glScissor(static_cast<GLint>(clipLeft),
                      static_cast<GLint>(static_cast<float>(framebufferSize.y) - clipBottom),
                      static_cast<GLsizei>(clipRight - clipLeft), static_cast<GLsizei>(clipBottom - clipTop));
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(command.GetTexID())));
            // IdxOffset counts indices, hence the conversion to bytes; VtxOffset is added to every
            // index as it is read.
            glDrawElementsBaseVertex(
                GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                reinterpret_cast<void*>(static_cast<intptr_t>(command.IdxOffset * sizeof(ImDrawIdx))),
                static_cast<GLint>(command.VtxOffset));
        }
    }
    // Left on, the last command's rectangle would also limit later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace engine
