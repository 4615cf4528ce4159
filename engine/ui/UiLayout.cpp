/*
 * Builds anchor, pivot, offset and size presets for widgets and writes them to a RectTransform.
 * The factories return plain values and touch no widget; ApplyTo is the one step that changes one.
 * Fill stretches both axes, At neither, and Row and Column one, with negative sizes standing for
 * insets from the stretched edges.
 */
#include "engine/ui/UiLayout.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

Layout Layout::Fill(float left, float bottom, float right, float top) {
    Layout layout;
    layout.anchorMin = glm::vec2(0.0f);
    layout.anchorMax = glm::vec2(1.0f);
    // With the pivot in the middle, the offset is half the difference of opposite insets.
    layout.anchoredPosition = glm::vec2(left - right, bottom - top) * 0.5f;
    // Insets of 10 left and 30 right give a width delta of -40 and, above, an offset of -10.
    layout.sizeDelta = -glm::vec2(left + right, bottom + top);
    return layout;
}

Layout Layout::At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Layout layout;
    layout.anchorMin = anchor;
    layout.anchorMax = anchor;
    layout.anchoredPosition = position;
    layout.sizeDelta = size;
    layout.pivot = anchor;
    return layout;
}

Layout Layout::Row(float anchorY, float y, float height, float inset) {
    Layout layout;
    layout.anchorMin = glm::vec2(0.0f, anchorY);
    layout.anchorMax = glm::vec2(1.0f, anchorY);
    layout.pivot = glm::vec2(0.5f, anchorY);
    layout.anchoredPosition = glm::vec2(0.0f, y);
    // The inset is taken off both ends: 20 gives -40, and the centred x pivot keeps the margins
    // equal.
    layout.sizeDelta = glm::vec2(-2.0f * inset, height);
    return layout;
}

Layout Layout::Column(float anchorX, float x, float width, float inset) {
    Layout layout;
    layout.anchorMin = glm::vec2(anchorX, 0.0f);
    layout.anchorMax = glm::vec2(anchorX, 1.0f);
    layout.pivot = glm::vec2(anchorX, 0.5f);
    layout.anchoredPosition = glm::vec2(x, 0.0f);
    layout.sizeDelta = glm::vec2(width, -2.0f * inset);
    return layout;
}

void Layout::ApplyTo(RectTransform& rect) const {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(anchoredPosition);
}

}  // namespace engine::ui
