/*
 * Keeps a value within 0 to 1 and mirrors it into the fill amount of an image.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetValue(float value) {
    // NaN is tested first because clamp would not bring it into range.
    value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (value == _value) return;
    _value = value;
    RefreshFill();
    // Runs last, so listeners find the value and fill updated.
    _onValueChanged.Invoke(_value);
}

void Slider::SetFillImage(Image* image) {
    _fillImage = Handle<Image>(image);
    if (image) {
        image->SetType(ImageType::Filled);
        image->SetFillMethod(FillMethod::Horizontal);
    }
    RefreshFill();
}

void Slider::RefreshFill() {
    if (Image* image = _fillImage.Get()) image->SetFillAmount(_value);
}

}  // namespace engine
