/*
 * A delayed load and the player's own submissions meet in playerNameData, and a record already
 * there makes the load give way. Start begins the load after a delay, while the input field's end
 * of editing leads through AcceptedName to the announcement, the display and the save. Name checks
 * work on decoded code points, so trimming and the length limit never split a character's bytes.
 * Construct must come before Start.
 */
#include "game/IngameUtils/PlayerNameChanger.h"

#include "game/Data/PlayerNameData.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/Save/ISaveSystem.h"

#include "engine/tasks/Scheduler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace game {
namespace {

// One decoded character with its place in the source text; end is one past its last byte, so end -
// begin is its length in bytes.
struct CodePoint {
    size_t begin = 0;  // byte offsets in the text
    size_t end = 0;
    char32_t value = 0;
};

// The code points of a UTF-8 text; none when it is malformed (a stray or missing continuation
// byte, an overlong form, a surrogate, a value past U+10FFFF).
std::optional<std::vector<CodePoint>> DecodeUtf8(std::string_view text) {
    // The smallest value that needs a sequence of the given length, indexed by that length. The
    // bytes C0 80 form a two-byte sequence with value 0, which is below 0x80, so this overlong
    // form is refused.
    static constexpr std::array<char32_t, 5> SHORTEST{0, 0, 0x80, 0x800, 0x10000};
    std::vector<CodePoint> points;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        if (lead < 0x80) {
            length = 1;
        } else if ((lead >> 5) == 0x6) {
            length = 2;
        } else if ((lead >> 4) == 0xE) {
            length = 3;
        } else if ((lead >> 3) == 0x1E) {
            length = 4;
        }
        // Length is still 0 when the byte cannot start a sequence, such as a lone 0x80. The size
        // test comes before the inner loop so that text[i + k] stays inside the text.
        if (length == 0 || i + length > text.size()) return std::nullopt;
        // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
        // three, 0x07 for four. For E2 82 AC the value goes from 0x2 to 0x82 and then to 0x20AC.
        char32_t value = length == 1 ? lead : lead & (0x7Fu >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            value = (value << 6) | (next & 0x3Fu);
        }
        if (value < SHORTEST[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
        points.push_back({i, i + length, value});
        i += length;
    }
    return points;
}

// Tab and 0x85 are white space as well as controls, so AcceptedName trims them at the ends of a
// name but refuses the name when they stand inside it.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Unicode white space.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// An empty string counts as blank, since all_of holds for no elements. Malformed UTF-8 does not
// count as blank, because there are no points to judge.
bool IsBlankOrMissing(const std::optional<std::string>& name) {
    if (!name) return true;
    const std::optional<std::vector<CodePoint>> points = DecodeUtf8(*name);
    return points &&
           std::all_of(points->begin(), points->end(), [](const CodePoint& c) { return IsWhiteSpace(c.value); });
}

}  // namespace

PlayerNameChanger::PlayerNameChanger(engine::Handle<engine::InputField> nameInputField,
                                     engine::Handle<engine::Text> currentNameText)
    : nameInputField(nameInputField), currentNameText(currentNameText) {}

PlayerNameChanger::~PlayerNameChanger() = default;

void PlayerNameChanger::Construct(ISaveSystem& saveSystem, IEventAggregator& eventAggregator,
                                  engine::Scheduler& scheduler) {
    _saveSystem = &saveSystem;
    _eventAggregator = &eventAggregator;
    _scheduler = &scheduler;
}

void PlayerNameChanger::Start() { StartRoutine(LoadAfterDelay(), "PlayerNameChanger.LoadPlayerName"); }

void PlayerNameChanger::OnEnable() {
    if (engine::InputField* field = nameInputField.Get()) {
        _endEdit = field->OnEndEdit().Subscribe(
            engine::Delegate<void(const std::string&)>::Bind<&PlayerNameChanger::OnNameSubmitted>(*this));
    }
}

void PlayerNameChanger::OnDisable() { _endEdit.Reset(); }

engine::Task<void> PlayerNameChanger::LoadAfterDelay() {
    co_await _scheduler->Delay(LOAD_DELAY_SECONDS);
    engine::Task<void> load = LoadPlayerName();
    co_await std::move(load);
}

engine::Task<void> PlayerNameChanger::LoadPlayerName() {
    // A name submitted meanwhile has made the record and been announced.
    if (playerNameData) co_return;
    if (!_saveSystem->HasSave<PlayerNameData>()) {
        // This record exists only in memory, and ShowName is not called for it: the default is
        // announced below, but the label and the field keep their text.
        playerNameData = std::make_shared<PlayerNameData>();
        playerNameData->PlayerName = DEFAULT_PLAYER_NAME;
    } else {
        engine::Task<std::shared_ptr<PlayerNameData>> load = _saveSystem->Load<PlayerNameData>();
        std::shared_ptr<PlayerNameData> record = co_await std::move(load);
        // Checked again because a submission can run while the load is suspended; without this the
        // older stored name would replace the newer one.
        if (playerNameData) co_return;
        playerNameData = std::move(record);
        // A damaged file must not give the game a nameless player; the record stays as loaded.
        if (IsBlankOrMissing(playerNameData->PlayerName)) {
            _eventAggregator->Publish<PlayerNameUpdateEvent>({.PlayerName = DEFAULT_PLAYER_NAME});
            co_return;
        }
        ShowName(*playerNameData->PlayerName);
    }
    _eventAggregator->Publish<PlayerNameUpdateEvent>({.PlayerName = *playerNameData->PlayerName});
}

void PlayerNameChanger::OnNameSubmitted(const std::string& newName) {
    std::optional<std::string> accepted = AcceptedName(newName);
    if (!accepted) return;
    _eventAggregator->Publish<PlayerNameUpdateEvent>({.PlayerName = *accepted});
    ShowName(*accepted);
    // Saving comes last because it moves the text out of accepted. SavePlayerName takes its
    // argument by value, so the coroutine owns the name after this method has returned.
    StartRoutine(SavePlayerName(std::move(*accepted)), "PlayerNameChanger.SavePlayerName");
}

engine::Task<void> PlayerNameChanger::SavePlayerName(std::string newName) {
    // Creating the record here is what makes a pending LoadPlayerName stop at one of its two
    // checks.
    if (!playerNameData) playerNameData = std::make_shared<PlayerNameData>();
    playerNameData->PlayerName = std::move(newName);
    engine::Task<bool> save = _saveSystem->Save(playerNameData);
    co_await std::move(save);
}

void PlayerNameChanger::ShowName(const std::string& name) {
    if (engine::Text* label = currentNameText.Get()) label->SetText(name);
    if (engine::InputField* field = nameInputField.Get()) field->SetText(name);
}

std::optional<std::string> PlayerNameChanger::AcceptedName(std::string_view submitted) {
    const std::optional<std::vector<CodePoint>> points = DecodeUtf8(submitted);
    if (!points) return std::nullopt;
    auto first = std::find_if_not(points->begin(), points->end(),
                                  [](const CodePoint& c) { return IsWhiteSpace(c.value); });
    // The backward search stops at first, so text that is all white space yields an empty range.
    // The base of the reverse iterator is one past the last character kept.
    auto last = std::find_if_not(points->rbegin(), std::make_reverse_iterator(first), [](const CodePoint& c) {
                    return IsWhiteSpace(c.value);
                }).base();
    if (first == last) return std::nullopt;
    // Tested after trimming but before the cut, so a control character beyond the sixteenth place
    // still refuses the whole name.
    if (std::any_of(first, last, [](const CodePoint& c) { return IsControl(c.value); })) return std::nullopt;
    if (static_cast<size_t>(last - first) > MAX_NAME_LENGTH) {
        // If the sixteenth character is a space, the loop below shortens the name to 15. It cannot
        // run past the start, because the character at first is not white space.
        last = first + static_cast<std::ptrdiff_t>(MAX_NAME_LENGTH);
        // The cut may leave white space at the end.
        while (IsWhiteSpace((last - 1)->value)) --last;
    }
    // Converts back from code points to bytes: in "  Zoë " the kept range runs from byte 2 to byte
    // 6, four bytes for three characters.
    return std::string(submitted.substr(first->begin, (last - 1)->end - first->begin));
}

}  // namespace game
