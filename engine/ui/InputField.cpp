/*
 * Edits the text of a field and keeps its label, placeholder and listeners in step. SetText,
 * AppendText and Backspace build the new text and hand it to ChangeText, the one place that stores
 * it. Which field is being edited is not kept here: the UiSystem holds the focus, and the methods
 * ask it each time.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/detail/Utf8.h"

namespace engine {

void InputField::SetText(std::string_view utf8) {
    if (_characterLimit > 0) utf8 = detail::FirstCodePoints(utf8, static_cast<size_t>(_characterLimit));
    // The copy is taken before _text is replaced, so the argument may be a view of the current
    // text.
    ChangeText(std::string(utf8));
}

void InputField::SetCharacterLimit(int codePoints) { _characterLimit = codePoints < 0 ? 0 : codePoints; }

void InputField::AppendText(std::string_view utf8) {
    std::string typed = detail::TypedCharacters(utf8);
    if (_characterLimit > 0) {
        const size_t have = detail::CountCodePoints(_text);
        const auto limit = static_cast<size_t>(_characterLimit);
        // The current text can exceed a limit lowered later. With 7 code points and a limit of 5
        // the room is 0, where the unsigned subtraction would wrap around.
        const size_t room = have >= limit ? 0 : limit - have;
        typed.resize(detail::FirstCodePoints(typed, room).size());
    }
    if (typed.empty()) return;
    ChangeText(_text + typed);
}

void InputField::Backspace() {
    if (_text.empty()) return;
    std::string text = _text;
    detail::PopCodePoint(text);
    ChangeText(std::move(text));
}

void InputField::Submit() {
    // The focus goes first, so end-edit listeners already find the field unfocused and may focus
    // another.
    if (UiSystem* system = System(); system && system->FocusedInputField() == this) system->SetFocus(nullptr);
    // A copy: a listener may set the text while the others still read it.
    const std::string text = _text;
    _onEndEdit.Invoke(text);
}

void InputField::Focus() {
    UiSystem* system = System();
    if (!system || !CanAct() || system->FocusedInputField() == this) return;
    // The other field's end-edit listeners run before this one takes the focus.
    if (InputField* other = system->FocusedInputField()) other->Submit();
    system->SetFocus(this);
}

bool InputField::IsFocused() const {
    const UiSystem* system = System();
    return system && system->FocusedInputField() == this;
}

Text* InputField::TextComponent() const { return _textComponent.Get(); }

Graphic* InputField::Placeholder() const { return _placeholder.Get(); }

void InputField::SetTextComponent(Text* text) {
    _textComponent = Handle<Text>(text);
    RefreshVisuals();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = Handle<Graphic>(placeholder);
    RefreshVisuals();
}

void InputField::OnPointerClick(const PointerEventData& /*data*/) { Focus(); }

void InputField::OnDisable() {
    if (UiSystem* system = System(); system && system->FocusedInputField() == this) system->SetFocus(nullptr);
}

UiSystem* InputField::System() const { return GetWorld().GetSystem<UiSystem>(); }

void InputField::ChangeText(std::string text) {
    // Unchanged text stops here, which also ends the recursion when a value-changed listener sets
    // the same text again.
    if (text == _text) return;
    _text = std::move(text);
    RefreshVisuals();
    const std::string copy = _text;
    _onValueChanged.Invoke(copy);
}

void InputField::RefreshVisuals() {
    if (Text* label = _textComponent.Get()) label->SetText(_text);
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

}  // namespace engine
