/*
 * Checks text editing in an InputField through the calls that deliver user input: taps, typed
 * UTF-8, backspace and submit. Typed text goes to the field that has the focus and is dropped when
 * none has it. The fixture records what OnValueChanged and OnEndEdit report, in order, so a test
 * can check both the text and how often listeners heard of it.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

class InputFieldEditing : public UiFixture {
protected:
    // Activate comes last, when the field exists and both recorders are bound to it.
    void SetUp() override {
        field = &ui::MakeInputField(canvas, "Name", ui::Layout::Centered({600, 120}, {0, 300}),
                                    ui::InputFieldStyle().WithPlaceholder("Your name").WithCharacterLimit(5));
        field->OnValueChanged().Add(TextHandler::Bind<&InputFieldEditing::OnValueChanged>(*this));
        field->OnEndEdit().Add(TextHandler::Bind<&InputFieldEditing::OnEndEdit>(*this));
        Activate();
    }

    using TextHandler = Delegate<void(const std::string&)>;
    void OnValueChanged(const std::string& text) { changes.push_back(text); }
    void OnEndEdit(const std::string& text) { endEdits.push_back(text); }

    // A point inside the field, in the coordinates that Tap takes; it has to change together with
    // the layout in SetUp.
    static constexpr glm::vec2 FIELD{540, 1260};
    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> endEdits;
};

TEST_F(InputFieldEditing, ClickFocusesAndTypedUtf8IsKeptWellFormedWithinTheLimit) {
    ui.TypeText("lost");
    EXPECT_EQ(field->GetText(), "") << "nothing is focused yet";

    Tap(FIELD);
    ASSERT_EQ(ui.FocusedInputField(), field);
    ui.TypeText("Zo\xC3\xAB");          // "Zoë"
    // Nothing usable remains of this input, so the text stays as it is and no change is reported:
    // four edits in this test leave three entries in changes.
    ui.TypeText("\n\xFF\xC3");          // a control character, a stray byte, a cut sequence
    // The limit of 5 counts characters, not bytes: Z, o, ë, the space and the emoji fill it with 9
    // bytes, and the exclamation mark is dropped.
    ui.TypeText(" \xF0\x9F\x98\x80!");  // a space, an emoji, then one too many
    EXPECT_EQ(field->GetText(), "Zo\xC3\xAB \xF0\x9F\x98\x80");

    ui.Backspace();
    EXPECT_EQ(field->GetText(), "Zo\xC3\xAB ") << "the whole four-byte character goes";
    EXPECT_EQ(changes, (std::vector<std::string>{"Zo\xC3\xAB", "Zo\xC3\xAB \xF0\x9F\x98\x80", "Zo\xC3\xAB "}));
    EXPECT_EQ(field->TextComponent()->GetText(), field->GetText());
    EXPECT_TRUE(endEdits.empty());
}

TEST_F(InputFieldEditing, SubmitEndsTheEditWithTheTextAndDropsTheFocus) {
    Tap(FIELD);
    ui.TypeText("Ann");
    ui.Submit();
    EXPECT_EQ(endEdits, (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(ui.FocusedInputField(), nullptr);

    // Submit has taken the focus away, so neither the text nor a second submit reaches the field.
    ui.TypeText("x");
    ui.Submit();
    EXPECT_EQ(field->GetText(), "Ann");
    EXPECT_EQ(endEdits.size(), 1u);
}

TEST_F(InputFieldEditing, PressElsewhereEndsTheEditOnce) {
    Tap(FIELD);
    ui.TypeText("Bo");
    Tap(FIELD);  // pressing the field itself keeps editing
    EXPECT_TRUE(endEdits.empty());

    // The first tap off the field ends the edit; the second finds no focus to end and adds no
    // entry.
    Tap({100, 100});
    Tap({100, 100});
    EXPECT_EQ(endEdits, (std::vector<std::string>{"Bo"}));
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldEditing, HidingTheFocusedFieldDropsTheFocusWithoutEndingTheEdit) {
    Tap(FIELD);
    // The focus leaves with the hidden object, and listeners of OnEndEdit are not called as they
    // would be after a submit.
    field->GetGameObject().SetActive(false);
    EXPECT_EQ(ui.FocusedInputField(), nullptr);
    EXPECT_TRUE(endEdits.empty());
}

TEST_F(InputFieldEditing, NonInteractableFieldTakesNoFocus) {
    field->SetInteractable(false);
    Tap(FIELD);
    EXPECT_EQ(ui.FocusedInputField(), nullptr);
}

TEST_F(InputFieldEditing, PlaceholderShowsOnlyWhileEmpty) {
    Graphic& placeholder = *field->Placeholder();
    EXPECT_TRUE(placeholder.IsEnabled());
    // Text set from code obeys the same limit as typed text: five characters, the space included.
    field->SetText("Cleo and more");
    EXPECT_EQ(field->GetText(), "Cleo ") << "cut to the limit";
    EXPECT_FALSE(placeholder.IsEnabled());
    field->SetText("");
    EXPECT_TRUE(placeholder.IsEnabled());
}

}  // namespace
}  // namespace engine::test
