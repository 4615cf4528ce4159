#pragma once

#include "engine/core/HandlerList.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <string_view>

namespace engine {

class Graphic;
class Text;
class UiSystem;

// A one-line text entry. A click gives it the UiSystem's focus (while interactable); the window
// then routes typed text, backspace and the enter key to the focused field through UiSystem.
// Editing ends with Submit, or when a press lands outside the field: the field loses the focus
// and the end-edit listeners receive the text. Hiding or disabling a focused field drops the
// focus without ending the edit.
//
// The text is UTF-8. CharacterLimit counts code points (0: no limit). Listeners receive the
// text by reference, valid during the call; they may set the text.
class InputField : public Selectable, public IPointerClickHandler {
public:
    const std::string& GetText() const { return _text; }
    // Cut to the character limit; value-changed listeners run when the text changes.
    void SetText(std::string_view utf8);

    int CharacterLimit() const { return _characterLimit; }
    // Negative counts as 0. Does not cut the current text.
    void SetCharacterLimit(int codePoints);

    // Typing: appends the well-formed, non-control characters of `utf8` that fit the limit.
    void AppendText(std::string_view utf8);
    // Removes the last character.
    void Backspace();
    // Ends editing: drops the focus (when it had it) and runs the end-edit listeners.
    void Submit();

    void Focus();
    bool IsFocused() const;

    HandlerList<void(const std::string&)>& OnValueChanged() { return _onValueChanged; }
    HandlerList<void(const std::string&)>& OnEndEdit() { return _onEndEdit; }

    // The label that shows the text, kept in step with it; optional.
    Text* TextComponent() const;
    void SetTextComponent(Text* text);
    // Enabled exactly while the text is empty; optional.
    Graphic* Placeholder() const;
    void SetPlaceholder(Graphic* placeholder);

    void OnPointerClick(const PointerEventData& data) override;
    void OnDisable() override;

private:
    UiSystem* System() const;
    void ChangeText(std::string text);
    void RefreshVisuals();

    std::string _text;
    int _characterLimit = 0;
    Handle<Text> _textComponent;
    Handle<Graphic> _placeholder;
    HandlerList<void(const std::string&)> _onValueChanged;
    HandlerList<void(const std::string&)> _onEndEdit;
};

}  // namespace engine
