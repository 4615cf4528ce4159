/*
 * Assembles widget trees by creating objects and adding components to them. The Make functions go
 * through MakeObject or AddCanvas, which add the RectTransform first; then come the graphic, the
 * behaviour that refers to it, and child widgets built with the same functions. Later steps use
 * references obtained in earlier ones, so the order matters. Styles are read only while building:
 * changing one afterwards does not alter a finished widget.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine::ui {
namespace {

RectTransform& AddRect(GameObject& object, const Layout& layout) {
    RectTransform& rect = object.AddComponent<RectTransform>();
    layout.ApplyTo(rect);
    return rect;
}

GameObject& MakeObject(Parent parent, std::string name, const Layout& layout) {
    GameObject& object = parent.Object().CreateChild(std::move(name));
    AddRect(object, layout);
    return object;
}

Text& AddText(GameObject& object, std::string text, const TextStyle& style) {
    Text& label = object.AddComponent<Text>(std::move(text));
    label.SetFontSize(style.fontSize);
    label.SetColour(style.colour);
    label.SetAlignment(style.horizontal, style.vertical);
    label.SetShrinkToFit(style.shrinkToFit);
    return label;
}

Image& AddImage(GameObject& object, glm::vec4 colour, std::string spriteId) {
    Image& image = object.AddComponent<Image>(std::move(spriteId));
    image.SetColour(colour);
    return image;
}

// The fill layout stretches the canvas over the nearest ancestor rectangle, or over the screen
// when there is none.
Canvas& AddCanvas(GameObject& object, int sortOrder) {
    AddRect(object, Layout::Fill());
    return object.AddComponent<Canvas>(sortOrder);
}

}  // namespace

// Keeps a bare pointer, so a Parent must not outlive the object. The conversion is implicit, which
// lets callers pass a canvas or panel reference directly as the parent.
Parent::Parent(const Component& component) : _object(&component.GetGameObject()) {}

Canvas& MakeCanvas(Scene& scene, std::string name, int sortOrder) {
    return AddCanvas(scene.CreateObject(std::move(name)), sortOrder);
}

Canvas& MakeCanvas(Parent parent, std::string name, int sortOrder) {
    return AddCanvas(parent.Object().CreateChild(std::move(name)), sortOrder);
}

RectTransform& MakePanel(Parent parent, std::string name, const Layout& layout) {
    // The lookup can be dereferenced because MakeObject has just added the RectTransform.
    return *MakeObject(parent, std::move(name), layout).GetComponent<RectTransform>();
}

Image& MakeImage(Parent parent, std::string name, const Layout& layout, glm::vec4 colour, std::string spriteId) {
    return AddImage(MakeObject(parent, std::move(name), layout), colour, std::move(spriteId));
}

Text& MakeText(Parent parent, std::string name, const Layout& layout, std::string text, const TextStyle& style) {
    return AddText(MakeObject(parent, std::move(name), layout), std::move(text), style);
}

ButtonWidget MakeButton(Parent parent, std::string name, const Layout& layout, std::string label,
                        const ButtonStyle& style) {
    GameObject& object = MakeObject(parent, std::move(name), layout);
    Image& image = AddImage(object, style.colour, style.spriteId);
    Button& button = object.AddComponent<Button>();
    // The button's tints go to the background only; the label keeps the colour of its own style.
    button.SetTargetGraphic(&image);
    button.SetColours(style.tints);
    Text& text = MakeText(object, "Label", Layout::Fill(), std::move(label), style.label);
    return ButtonWidget{object, *object.GetComponent<RectTransform>(), image, button, text};
}

InputField& MakeInputField(Parent parent, std::string name, const Layout& layout, const InputFieldStyle& style) {
    GameObject& object = MakeObject(parent, std::move(name), layout);
    Image& image = AddImage(object, style.colour, style.spriteId);
    InputField& field = object.AddComponent<InputField>();
    field.SetTargetGraphic(&image);
    field.SetCharacterLimit(style.characterLimit);
    // A copy, so the placeholder shares the text's size, alignment and shrinking, and differs only
    // in colour.
    TextStyle placeholderStyle = style.text;
    placeholderStyle.colour = style.placeholderColour;
    // Both children get the same padded rectangle, so typed text appears where the placeholder
    // stood. The field receives pointers to them, while the child objects own the components.
    field.SetPlaceholder(
        &MakeText(object, "Placeholder", Layout::Fill(style.padding), style.placeholder, placeholderStyle));
    field.SetTextComponent(&MakeText(object, "Text", Layout::Fill(style.padding), {}, style.text));
    return field;
}

Slider& MakeSlider(Parent parent, std::string name, const Layout& layout, glm::vec4 backColour, glm::vec4 fillColour) {
    GameObject& object = MakeObject(parent, std::move(name), layout);
    AddImage(object, backColour, {});
    Slider& slider = object.AddComponent<Slider>();
    // The child keeps the full size of the slider: SetFillImage makes it a horizontally filled
    // image and applies the current value, 0 here, so the bar starts empty. Later values change
    // the fill amount, not the rectangle.
    slider.SetFillImage(&MakeImage(object, "Fill", Layout::Fill(), fillColour));
    return slider;
}

ScrollViewWidget MakeScrollView(Parent parent, std::string name, const Layout& layout, glm::vec2 contentSize,
                                bool horizontal, bool vertical) {
    GameObject& object = MakeObject(parent, std::move(name), layout);
    // Transparent, but a raycast target: presses between the items still grab the list.
    AddImage(object, glm::vec4(0.0f), {});
    object.AddComponent<RectMask>();
    // No viewport is set, so the scroll rect uses the RectTransform of this same object, the one
    // returned as the viewport below.
    ScrollRect& scroll = object.AddComponent<ScrollRect>();
    // Starting at the top-left corner shows the beginning of larger content. In an unscaled view
    // 400 high, content 1000 high reaches 600 past the bottom edge, and that 600 is the distance a
    // clamped vertical drag can cover.
    RectTransform& content = MakePanel(object, "Content", Layout::At(TOP_LEFT, glm::vec2(0.0f), contentSize));
    scroll.SetContent(&content);
    scroll.SetHorizontal(horizontal);
    scroll.SetVertical(vertical);
    return ScrollViewWidget{object, *object.GetComponent<RectTransform>(), content, scroll};
}

}  // namespace engine::ui
