#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

#include <glm/glm.hpp>

#include <string>

// Building widget trees in code. Each function creates a child object named `name` under the
// parent, gives it a RectTransform laid out by `layout`, and returns its main components (owned
// by the object, alive as long as it). They work on objects that are live or still being built.
//
//   Canvas& canvas = ui::MakeCanvas(scene, "MenuCanvas");
//   RectTransform& menu = ui::MakePanel(canvas, "MainMenuPanel", ui::Layout::Fill());
//   ui::MakeText(menu, "Title", ui::Layout::Row(1, -120, 200), "TITLE", ui::TextStyle().WithSize(120));
//   ui::ButtonWidget play = ui::MakeButton(menu, "PlayButton",
//       ui::Layout::At(ui::BOTTOM_CENTRE, {0, 300}, {600, 180}), "PLAY");
//   _onPlay = play.button.OnClick().Subscribe(Delegate<void()>::Bind<&Menu::OnPlay>(*this));
namespace engine::ui {

// The object a widget goes under: an object, or the object of any of its components.
class Parent {
public:
    Parent(GameObject& object) : _object(&object) {}
    Parent(const Component& component);
    GameObject& Object() const { return *_object; }

private:
    GameObject* _object;
};

// Looks of the widgets the helpers make. Fields or chained setters:
//   ui::TextStyle().WithSize(120).WithColour({1, 0.8f, 0, 1})
struct TextStyle {
    float fontSize = 48.0f;
    glm::vec4 colour{1.0f};
    TextHorizontalAlign horizontal = TextHorizontalAlign::Centre;
    TextVerticalAlign vertical = TextVerticalAlign::Middle;
    bool shrinkToFit = false;  // Text::SetShrinkToFit

    TextStyle& WithSize(float logicalPixels) {
        fontSize = logicalPixels;
        return *this;
    }
    TextStyle& WithColour(glm::vec4 rgba) {
        colour = rgba;
        return *this;
    }
    TextStyle& WithAlignment(TextHorizontalAlign h, TextVerticalAlign v = TextVerticalAlign::Middle) {
        horizontal = h;
        vertical = v;
        return *this;
    }
    TextStyle& ShrinkingToFit() {
        shrinkToFit = true;
        return *this;
    }
};

struct ButtonStyle {
    std::string spriteId;  // of the background image; empty: a plain rectangle
    glm::vec4 colour{1.0f};
    TextStyle label = TextStyle().WithSize(56.0f).WithColour(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    SelectableColours tints;

    ButtonStyle& WithSprite(std::string id) {
        spriteId = std::move(id);
        return *this;
    }
    ButtonStyle& WithColour(glm::vec4 rgba) {
        colour = rgba;
        return *this;
    }
    ButtonStyle& WithLabel(const TextStyle& style) {
        label = style;
        return *this;
    }
    ButtonStyle& WithTints(const SelectableColours& colours) {
        tints = colours;
        return *this;
    }
};

struct InputFieldStyle {
    std::string spriteId;
    glm::vec4 colour{1.0f};
    TextStyle text = TextStyle().WithColour(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)).WithAlignment(TextHorizontalAlign::Left);
    std::string placeholder;  // shown while empty
    glm::vec4 placeholderColour{0.5f, 0.5f, 0.5f, 1.0f};
    float padding = 24.0f;  // between the background's edges and the text
    int characterLimit = 0;

    InputFieldStyle& WithSprite(std::string id) {
        spriteId = std::move(id);
        return *this;
    }
    InputFieldStyle& WithColour(glm::vec4 rgba) {
        colour = rgba;
        return *this;
    }
    InputFieldStyle& WithText(const TextStyle& style) {
        text = style;
        return *this;
    }
    InputFieldStyle& WithPlaceholder(std::string shown, glm::vec4 rgba = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)) {
        placeholder = std::move(shown);
        placeholderColour = rgba;
        return *this;
    }
    InputFieldStyle& WithPadding(float logicalPixels) {
        padding = logicalPixels;
        return *this;
    }
    InputFieldStyle& WithCharacterLimit(int codePoints) {
        characterLimit = codePoints;
        return *this;
    }
};

struct ButtonWidget {
    GameObject& object;
    RectTransform& rect;
    Image& image;  // background, the button's target graphic
    Button& button;
    Text& label;  // child "Label", filling the button
};

struct ScrollViewWidget {
    GameObject& object;
    RectTransform& viewport;  // the object's own rectangle, clipping and catching presses
    RectTransform& content;   // child "Content"
    ScrollRect& scroll;
};

// A root canvas stretched over the screen.
Canvas& MakeCanvas(Scene& scene, std::string name, int sortOrder = 0);
// A canvas under an object (a root canvas unless the parent is already inside one).
Canvas& MakeCanvas(Parent parent, std::string name, int sortOrder = 0);
// An empty container: nothing drawn, nothing hit.
RectTransform& MakePanel(Parent parent, std::string name, const Layout& layout);
// A drawn rectangle (also a backed panel); a raycast target.
Image& MakeImage(Parent parent, std::string name, const Layout& layout, glm::vec4 colour, std::string spriteId = {});
Text& MakeText(Parent parent, std::string name, const Layout& layout, std::string text, const TextStyle& style = {});
ButtonWidget MakeButton(Parent parent, std::string name, const Layout& layout, std::string label,
                        const ButtonStyle& style = {});
// Background image with a "Text" child and a "Placeholder" child, both inset by the padding.
InputField& MakeInputField(Parent parent, std::string name, const Layout& layout, const InputFieldStyle& style = {});
// Background image with a "Fill" child image showing the value (0 at first).
Slider& MakeSlider(Parent parent, std::string name, const Layout& layout, glm::vec4 backColour, glm::vec4 fillColour);
// A clipping viewport with a "Content" child of the given size, anchored by its top-left corner
// to the viewport's top-left corner.
ScrollViewWidget MakeScrollView(Parent parent, std::string name, const Layout& layout, glm::vec2 contentSize,
                                bool horizontal, bool vertical);

}  // namespace engine::ui
