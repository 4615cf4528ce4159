#pragma once

#include "engine/input/LogicalScreen.h"

#include <vector>

struct ImDrawList;

namespace engine {

class Canvas;
class Image;
class ImGuiCanvas;
class Text;

// Turns widget trees into 2D draw commands: each canvas's graphics back to front, Images as
// their sprite's shape (filled modes cut by the fill amount), Texts in DejaVu Sans with their
// alignment, colours including tints and CanvasGroup opacity, clipped by RectMasks. Keeps
// nothing between frames.
class UiPainter {
public:
    explicit UiPainter(ImGuiCanvas& fonts) : _fonts(&fonts) {}

    // `canvases` bottom to top.
    void Paint(ImDrawList& list, const std::vector<Canvas*>& canvases, const LogicalScreen& screen) const;

private:
    void PaintImage(ImDrawList& list, const Image& image, const LogicalScreen& screen) const;
    void PaintText(ImDrawList& list, const Text& text, const LogicalScreen& screen) const;

    ImGuiCanvas* _fonts;
};

}  // namespace engine
