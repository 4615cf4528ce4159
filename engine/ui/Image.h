#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class ImageType {
    Simple,  // the whole rectangle
    Filled,  // only the part given by FillAmount and FillMethod
};

enum class FillMethod {
    Horizontal,  // grows from the left edge
    Vertical,    // grows from the bottom edge
    Radial,      // a pie growing clockwise from twelve o'clock
};

// A coloured shape. The sprite id names the shape for the renderer (empty: a plain rectangle);
// the user interface does not interpret it. A raycast target unless told otherwise.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}
    explicit Image(std::string spriteId) : Graphic(true), _spriteId(std::move(spriteId)) {}

    const std::string& SpriteId() const { return _spriteId; }
    void SetSpriteId(std::string spriteId) { _spriteId = std::move(spriteId); }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod Method() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // 0..1, used when Filled. Values outside are clamped; NaN counts as 0.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

private:
    std::string _spriteId;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1.0f;
};

}  // namespace engine
