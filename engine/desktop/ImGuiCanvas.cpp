/*
 * Owns a private ImGui context and turns it into a drawing surface with pre-baked fonts. The
 * constructor loads the fonts, sorts them by size and uploads their atlas as one texture, whose
 * name travels through the draw commands as their texture id. Each frame is a BeginFrame, drawing
 * into the returned list, then EndFrame. Both calls make this context current and leave it so.
 */
#include "engine/desktop/ImGuiCanvas.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

namespace engine {

namespace {

constexpr const char* REGULAR_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BOLD_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Logical pixel sizes baked into the atlas; other sizes are scaled from the nearest.
constexpr float BAKED_LOGICAL_SIZES[] = {24.0f, 40.0f, 64.0f, 104.0f};

// Latin, typographic punctuation, arrows, stars and check marks.
constexpr ImWchar GLYPH_RANGES[] = {
    0x0020, 0x00FF, 0x2010, 0x2027, 0x2190, 0x2193, 0x2605, 0x2606, 0x2713, 0x2717, 0,
};

}  // namespace

ImGuiCanvas::ImGuiCanvas(float pixelsPerLogical) {
    // The caller's context is put back at the end; when there was none, the new one stays current.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // Null file names stop ImGui from writing settings and log files to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Fonts must be added before UploadAtlas, which rasterises whatever the atlas holds by then.
    LoadFonts(pixelsPerLogical);
    UploadAtlas();
    if (previous) ImGui::SetCurrentContext(previous);
}

ImGuiCanvas::~ImGuiCanvas() {
    glDeleteTextures(1, &_fontTexture);
    ImGui::DestroyContext(_context);
}

void ImGuiCanvas::LoadFonts(float pixelsPerLogical) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    for (const bool bold : {false, true}) {
        const char* path = bold ? BOLD_FONT_PATH : REGULAR_FONT_PATH;
        if (!std::filesystem::exists(path)) {
            Log::Warning(fmt::format("Font {} not found; texts use the built-in font", path));
            continue;
        }
        for (const float logicalSize : BAKED_LOGICAL_SIZES) {
            ImFontConfig config;
            config.OversampleH = 2;
            config.OversampleV = 1;
            // At 0.5 pixels per logical pixel, 24 bakes at 12; at 0.25 it would be 6 and is raised
            // to 8.
            const float pixelSize = std::max(8.0f, std::round(logicalSize * pixelsPerLogical));
            // The atlas keeps the pointer to the ranges until it is built, so they need static
            // storage.
            ImFont* font = atlas.AddFontFromFileTTF(path, pixelSize, &config, GLYPH_RANGES);
            if (font) _fonts.push_back({font, pixelSize, bold});
        }
    }
    // Reached only when neither style loaded; this entry also guarantees that FontFor has
    // something to return.
    if (_fonts.empty()) {
        ImFont* font = atlas.AddFontDefault();
        _fonts.push_back({font, font->FontSize, false});
    }
    std::stable_sort(_fonts.begin(), _fonts.end(),
                     [](const BakedFont& a, const BakedFont& b) { return a.pixelSize < b.pixelSize; });
}

void ImGuiCanvas::UploadAtlas() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    glGenTextures(1, &_fontTexture);
    glBindTexture(GL_TEXTURE_2D, _fontTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Draw commands carry this id, and DrawDataRenderer casts it back to the GL texture name.
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(_fontTexture)));
    // GL has its own copy by now, so the CPU pixels can go.
    atlas.ClearTexData();
}

ImDrawList& ImGuiCanvas::BeginFrame(glm::vec2 displaySizePixels) {
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // A framebuffer of size 0 still gets a valid ImGui frame.
    io.DisplaySize = ImVec2(std::max(displaySizePixels.x, 1.0f), std::max(displaySizePixels.y, 1.0f));
    io.DeltaTime = 1.0f / 60.0f;  // ImGui animates nothing we draw
    ImGui::NewFrame();
    return *ImGui::GetBackgroundDrawList();
}

const ImDrawData& ImGuiCanvas::EndFrame() {
    ImGui::SetCurrentContext(_context);
    ImGui::Render();
    return *ImGui::GetDrawData();
}

ImFont* ImGuiCanvas::FontFor(float pixelSize, bool bold) const {
    // When the wanted style is absent, fonts of the other style are considered instead.
    const bool haveStyle = std::any_of(_fonts.begin(), _fonts.end(),
                                       [&](const BakedFont& baked) { return baked.bold == bold; });
    const BakedFont* best = nullptr;
    for (const BakedFont& baked : _fonts) {
        if (haveStyle && baked.bold != bold) continue;
        // Relies on the ascending order: with 24, 40, 64 and 104 baked, 50 stops at 64, while 200
        // runs to the end and keeps 104.
        best = &baked;
        if (baked.pixelSize >= pixelSize) break;
    }
    return best->font;
}

}  // namespace engine
