#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class TextHorizontalAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// A line (or lines, split at '\n') of UTF-8 text drawn inside its rectangle with the given
// alignment. Font size is the line height in logical pixels before scale. Not a raycast target
// unless told otherwise, so a label never steals the press from the button under it.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}
    explicit Text(std::string text) : Graphic(false), _text(std::move(text)) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    float FontSize() const { return _fontSize; }
    void SetFontSize(float logicalPixels) { _fontSize = logicalPixels; }

    // When set, the font size is an upper bound: text whose widest line is wider than the
    // rectangle is drawn smaller, so that it fits (names the player types, of any width).
    bool ShrinksToFit() const { return _shrinkToFit; }
    void SetShrinkToFit(bool shrink) { _shrinkToFit = shrink; }

    TextHorizontalAlign HorizontalAlign() const { return _horizontal; }
    TextVerticalAlign VerticalAlign() const { return _vertical; }
    void SetAlignment(TextHorizontalAlign horizontal, TextVerticalAlign vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }

private:
    std::string _text;
    float _fontSize = 48.0f;
    bool _shrinkToFit = false;
    TextHorizontalAlign _horizontal = TextHorizontalAlign::Centre;
    TextVerticalAlign _vertical = TextVerticalAlign::Middle;
};

}  // namespace engine
