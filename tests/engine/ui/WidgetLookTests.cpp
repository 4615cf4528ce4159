/*
 * Checks how widgets look by reading colours and fill amounts back from their images. The button
 * test multiplies the image's own colour by the tint of the current state and then by the group's
 * alpha. The slider test follows a value into both the fill image and the change event.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace engine::test {
namespace {

class WidgetLook : public UiFixture {};

TEST_F(WidgetLook, ButtonTintFollowsSelectedAndDisabledStatesAndGroupAlpha) {
    RectTransform& panel = ui::MakePanel(canvas, "Panel", ui::Layout::Fill());
    const SelectableColours tints{
        .normal = {1, 1, 1, 1}, .selected = {1, 0.5f, 0, 1}, .disabled = {0.5f, 0.5f, 0.5f, 0.5f}};
    ui::ButtonWidget tab = ui::MakeButton(panel, "Tab", ui::Layout::Centered({200, 100}), "Balls",
                                          ui::ButtonStyle().WithColour({0.8f, 0.8f, 1, 1}).WithTints(tints));
    Activate();

    EXPECT_EQ(tab.image.DrawColour(), glm::vec4(0.8f, 0.8f, 1, 1));
    tab.button.Select();
    EXPECT_EQ(tab.button.CurrentState(), SelectionState::Selected);
    // Own colour times selected tint: (0.8 * 1, 0.8 * 0.5, 1 * 0, 1 * 1).
    EXPECT_EQ(tab.image.DrawColour(), glm::vec4(0.8f, 0.4f, 0, 1));
    tab.button.Deselect();
    EXPECT_EQ(tab.image.DrawColour(), glm::vec4(0.8f, 0.8f, 1, 1));

    CanvasGroup& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    EXPECT_EQ(tab.image.DrawColour(), glm::vec4(0.8f, 0.8f, 1, 0.5f));
    EXPECT_EQ(tab.label.DrawColour(), glm::vec4(0, 0, 0, 0.5f)) << "the label is not the target but fades too";

    group.SetInteractable(false);
    EXPECT_EQ(tab.button.CurrentState(), SelectionState::Disabled);
    // Disabling the group disables the button inside it. Disabled tint and group alpha both apply,
    // so alpha is 1 * 0.5 * 0.5 = 0.25.
    EXPECT_EQ(tab.image.DrawColour(), glm::vec4(0.4f, 0.4f, 0.5f, 0.25f));
}

TEST_F(WidgetLook, SliderShowsItsClampedValueAsTheFill) {
    Slider& bar = ui::MakeSlider(canvas, "Bar", ui::Layout::Centered({600, 40}), glm::vec4(0.2f), glm::vec4(1));
    std::vector<float> values;
    auto record = [&](float v) { values.push_back(v); };
    bar.OnValueChanged().Add(Delegate<void(float)>::Bind(record));
    Image& fill = *bar.FillImage();
    EXPECT_EQ(fill.Type(), ImageType::Filled);
    EXPECT_EQ(fill.FillAmount(), 0.0f);

    bar.SetValue(0.25f);
    bar.SetValue(1.5f);
    bar.SetValue(1.0f);
    EXPECT_EQ(fill.FillAmount(), 1.0f);
    // 1.5 is clamped to 1.0 and reported as such. Setting 1.0 afterwards changes nothing, so it
    // adds no third entry.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1.0f}));
}

}  // namespace
}  // namespace engine::test
