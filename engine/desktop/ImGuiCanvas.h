#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <vector>

struct ImDrawData;
struct ImDrawList;
struct ImFont;
struct ImGuiContext;

namespace engine {

// Dear ImGui used only as a 2D drawing back-end: its font atlas (DejaVu Sans regular and bold
// at a few sizes, as a GL texture) and one full-screen draw list per frame. ImGui gets no
// input and draws no windows of its own. Needs a current GL context for its whole life.
class ImGuiCanvas {
public:
    // pixelsPerLogical: window pixels per logical pixel, used to bake the fonts at the sizes
    // they will be drawn at. A missing font file falls back to ImGui's built-in font, logged.
    explicit ImGuiCanvas(float pixelsPerLogical);
    ~ImGuiCanvas();
    ImGuiCanvas(const ImGuiCanvas&) = delete;
    ImGuiCanvas& operator=(const ImGuiCanvas&) = delete;

    // Starts a frame over a surface of displaySize pixels (origin top left). The returned list
    // is valid until EndFrame.
    ImDrawList& BeginFrame(glm::vec2 displaySizePixels);
    // The frame's draw data, valid until the next BeginFrame.
    const ImDrawData& EndFrame();

    // The baked font that draws best at pixelSize: the smallest at least that large, else the
    // largest.
    ImFont* FontFor(float pixelSize, bool bold) const;

private:
    struct BakedFont {
        ImFont* font;
        float pixelSize;
        bool bold;
    };

    void LoadFonts(float pixelsPerLogical);
    void UploadAtlas();

    ImGuiContext* _context = nullptr;
    GLuint _fontTexture = 0;
    std::vector<BakedFont> _fonts;  // ascending pixel size
};

}  // namespace engine
