#pragma once

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
}

namespace engine::ui {

// Points of the parent rectangle as anchor fractions.
inline constexpr glm::vec2 BOTTOM_LEFT{0.0f, 0.0f};
inline constexpr glm::vec2 BOTTOM_CENTRE{0.5f, 0.0f};
inline constexpr glm::vec2 BOTTOM_RIGHT{1.0f, 0.0f};
inline constexpr glm::vec2 MIDDLE_LEFT{0.0f, 0.5f};
inline constexpr glm::vec2 CENTRE{0.5f, 0.5f};
inline constexpr glm::vec2 MIDDLE_RIGHT{1.0f, 0.5f};
inline constexpr glm::vec2 TOP_LEFT{0.0f, 1.0f};
inline constexpr glm::vec2 TOP_CENTRE{0.5f, 1.0f};
inline constexpr glm::vec2 TOP_RIGHT{1.0f, 1.0f};

// The RectTransform values of a widget, written the way layouts are thought of. Logical pixels;
// y up, so a negative y moves down from a top anchor.
struct Layout {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 pivot{0.5f};

    // Stretched over the parent, `inset` in from every edge.
    static Layout Fill(float inset = 0.0f) { return Fill(inset, inset, inset, inset); }
    static Layout Fill(float left, float bottom, float right, float top);
    // A fixed size whose pivot sits on the same point of itself as the anchor of the parent:
    // At(TOP_LEFT, {40, -40}, {200, 100}) puts its top-left corner 40 px in from the parent's.
    static Layout At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    static Layout Centered(glm::vec2 size, glm::vec2 offset = glm::vec2(0.0f)) { return At(CENTRE, offset, size); }
    // A band across the parent's full width (less `inset` on each side), `height` tall, hung
    // from the horizontal line at anchorY (0 bottom, 1 top) and moved up by y:
    // Row(1, 0, 200) is a 200 px header along the top.
    static Layout Row(float anchorY, float y, float height, float inset = 0.0f);
    // The same, vertical: a band across the full height at anchorX, `width` wide.
    static Layout Column(float anchorX, float x, float width, float inset = 0.0f);

    void ApplyTo(RectTransform& rect) const;
};

}  // namespace engine::ui
