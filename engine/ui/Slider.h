#pragma once

#include "engine/core/HandlerList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Image;

// A bar showing a value from 0 to 1 through the fill amount of its fill image (set to a filled
// image by SetFillImage). Display only: the pointer does not move it.
class Slider final : public Component {
public:
    float Value() const { return _value; }
    // Clamped to 0..1 (NaN counts as 0); value-changed listeners run when it changes.
    void SetValue(float value);

    Image* FillImage() const { return _fillImage.Get(); }
    // Makes the image a horizontally filled one showing the current value; null clears it.
    void SetFillImage(Image* image);

    HandlerList<void(float)>& OnValueChanged() { return _onValueChanged; }

private:
    void RefreshFill();

    float _value = 0.0f;
    Handle<Image> _fillImage;
    HandlerList<void(float)> _onValueChanged;
};

}  // namespace engine
