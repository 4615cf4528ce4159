/*
 * Appends each canvas's graphics to an ImGui draw list, images as filled convex polygons and texts
 * line by line. Layout comes in logical units with y up, and LogicalScreen turns it into window
 * positions with y down before anything reaches the list. What is appended later covers what came
 * earlier, so the order of canvases and graphics decides the stacking. Clip rectangles and list
 * flags changed for one graphic are put back before the next.
 */
#include "engine/desktop/UiPainter.h"

#include "engine/desktop/ImGuiCanvas.h"
#include "engine/desktop/ImageGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <optional>
#include <string_view>

namespace engine {

namespace {

// Clamping comes first to keep the integer casts within a byte, and the added 0.5 rounds to
// nearest: 0.5 gives 128, and 1.0 gives 255.5, cut to 255.
ImU32 ToImColour(glm::vec4 colour) {
    const glm::vec4 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    return IM_COL32(static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b), static_cast<int>(c.a));
}

ImVec2 ToIm(glm::vec2 point) { return {point.x, point.y}; }

// Pushes the graphic's mask rectangle (if any) for the duration of a scope.
class ClipScope {
public:
    ClipScope(ImDrawList& list, const std::optional<UiRect>& clip, const LogicalScreen& screen) : _list(&list) {
        if (!clip) return;
        // y flips, so the logical top-left corner is the pixel rectangle's minimum.
        const glm::vec2 topLeft = screen.LogicalToWindow({clip->min.x, clip->Max().y});
        const glm::vec2 bottomRight = screen.LogicalToWindow({clip->Max().x, clip->min.y});
        // The last argument intersects this rectangle with the one already in force, so a mask can
        // narrow the drawing area but not widen it.
        list.PushClipRect(ToIm(topLeft), ToIm(bottomRight), true);
        _pushed = true;
    }
    ~ClipScope() {
        // Pops only what the constructor pushed; an unmatched pop would upset the list's clip
        // stack.
        if (_pushed) _list->PopClipRect();
    }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    ImDrawList* _list;
    bool _pushed = false;
};

}  // namespace

void UiPainter::Paint(ImDrawList& list, const std::vector<Canvas*>& canvases, const LogicalScreen& screen) const {
    for (const Canvas* canvas : canvases) {
        for (const Graphic* graphic : canvas->GraphicsInDrawOrder()) {
            // A graphic that is neither an Image nor a Text draws nothing here.
            if (const auto* image = graphic->As<Image>())
                PaintImage(list, *image, screen);
            else if (const auto* text = graphic->As<Text>())
                PaintText(list, *text, screen);
        }
    }
}

void UiPainter::PaintImage(ImDrawList& list, const Image& image, const LogicalScreen& screen) const {
    const RectTransform* rect = image.GetRectTransform();
    const glm::vec4 colour = image.DrawColour();
    if (!rect || colour.a <= 0.0f) return;
    const std::vector<ImagePiece> pieces = BuildImagePieces(LookForSprite(image.SpriteId()), rect->LocalRect(), colour,
                                                            image.Type(), image.Method(), image.FillAmount());
    if (pieces.empty()) return;

    const ClipScope clip(list, image.ClipRect(), screen);
    // Pieces are shaped in the rectangle's local space and transformed point by point, so they
    // follow its whole transform. The 1 appended to each point makes the matrix's translation
    // apply.
    const glm::mat3 toScreen = rect->LocalToScreenMatrix();
    // Pieces that share an edge would show a seam through their anti-aliased fringes.
    const ImDrawListFlags savedFlags = list.Flags;
    if (pieces.size() > 1) list.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    std::vector<ImVec2> points;
    for (const ImagePiece& piece : pieces) {
        points.clear();
        for (const glm::vec2 local : piece.points) {
            points.push_back(ToIm(screen.LogicalToWindow(glm::vec2(toScreen * glm::vec3(local, 1.0f)))));
        }
        // Anti-aliased filling wants clockwise points on screen; y flips and scale may mirror.
        float twiceArea = 0.0f;
        // Sums twice the signed area, which is positive for clockwise points when y runs down.
        // (0,0), (1,0), (1,1) gives 0 + 1 + 0 = 1 and stays as it is; the opposite order gives -1
        // and is reversed.
        for (size_t i = 0; i < points.size(); ++i) {
            const ImVec2 a = points[i];
            const ImVec2 b = points[(i + 1) % points.size()];
            twiceArea += a.x * b.y - b.x * a.y;
        }
        if (twiceArea < 0.0f) std::reverse(points.begin(), points.end());
        list.AddConvexPolyFilled(points.data(), static_cast<int>(points.size()), ToImColour(piece.colour));
    }
    // The flags belong to the list, so without this the graphics drawn next would lose their
    // smooth edges too.
    list.Flags = savedFlags;
}

void UiPainter::PaintText(ImDrawList& list, const Text& text, const LogicalScreen& screen) const {
    const RectTransform* rect = text.GetRectTransform();
    const glm::vec4 colour = text.DrawColour();
    if (!rect || colour.a <= 0.0f || text.GetText().empty()) return;

    // Text uses only the rectangle's bounds on screen and its vertical scale, so the glyphs stay
    // upright.
    const UiRect bounds = rect->ScreenRect();
    const glm::vec2 topLeft = screen.LogicalToWindow({bounds.min.x, bounds.Max().y});
    const glm::vec2 bottomRight = screen.LogicalToWindow({bounds.Max().x, bounds.min.y});
    // A font size of 20 with a rectangle scale of 1.5 and a screen scale of 2 gives 60 pixels.
    float pixelSize = text.FontSize() * rect->LossyScale().y * screen.Scale();
    if (pixelSize < 1.0f) return;
    ImFont* font = _fonts->FontFor(pixelSize, false);

    std::vector<std::string_view> lines;
    std::string_view rest = text.GetText();
    for (size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    // What follows the last newline is a line too, even when empty: "a\n" makes two lines and
    // takes the height of two.
    lines.push_back(rest);

    if (text.ShrinksToFit()) {
        float widest = 0.0f;
        for (const std::string_view line : lines)
            widest = std::max(widest,
                              font->CalcTextSizeA(pixelSize, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x);
        const float room = bottomRight.x - topLeft.x;
        if (widest > room && room > 0.0f) {
            // Shrinks by the widest line alone: 40 pixels with a 300-pixel line in 200 pixels of
            // room becomes about 26.7. Height is not considered, and the font is then fetched
            // again for the new size.
            pixelSize *= room / widest;
            if (pixelSize < 1.0f) return;
            font = _fonts->FontFor(pixelSize, false);
        }
    }

    // Lines are one pixelSize apart. Three lines of 20 make a block of 60, which Middle starts at
    // (100 + 200 - 60) / 2 = 120 in a box from 100 to 200.
    const float blockHeight = pixelSize * static_cast<float>(lines.size());
    float y = topLeft.y;
    if (text.VerticalAlign() == TextVerticalAlign::Middle)
        y = (topLeft.y + bottomRight.y - blockHeight) * 0.5f;
    else if (text.VerticalAlign() == TextVerticalAlign::Bottom)
        y = bottomRight.y - blockHeight;

    const ClipScope clip(list, text.ClipRect(), screen);
    const ImU32 imColour = ToImColour(colour);
    for (const std::string_view line : lines) {
        const char* begin = line.data();
        const char* end = line.data() + line.size();
        // Each line is measured by itself, so centred and right-aligned lines of different lengths
        // each find their own x.
        const float width = font->CalcTextSizeA(pixelSize, FLT_MAX, 0.0f, begin, end).x;
        float x = topLeft.x;
        if (text.HorizontalAlign() == TextHorizontalAlign::Centre)
            x = (topLeft.x + bottomRight.x - width) * 0.5f;
        else if (text.HorizontalAlign() == TextHorizontalAlign::Right)
            x = bottomRight.x - width;
        // Whole pixel positions keep the glyphs sharp. Only the drawn position is rounded; y keeps
        // its fraction, so rounding errors do not add up from line to line.
        list.AddText(font, pixelSize, ImVec2(std::round(x), std::round(y)), imColour, begin, end);
        y += pixelSize;
    }
}

}  // namespace engine
