#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class InputField;
class Scheduler;
class Text;
}  // namespace engine

namespace game {

class IEventAggregator;
class ISaveSystem;
class PlayerNameData;

// The player's name entry ("PlayerNameData.json"). One second of game time after it starts it
// loads the stored name and announces it with PlayerNameUpdateEvent: without a file, or with a
// file whose name is missing or blank, the name is "YOU" (not saved); a stored name also goes
// into the name label and the input field.
//
// While enabled it takes each end of editing of the input field as a submission: the text is
// trimmed of white space, cut to MAX_NAME_LENGTH characters, and refused when nothing is left or
// when it holds control characters or malformed UTF-8. An accepted name is announced, shown in
// the label and the field, and saved. A name accepted before the stored one has loaded makes the
// record (the later load then keeps it and announces nothing more).
// Main thread only; the collaborators must outlive the component.
class PlayerNameChanger final : public engine::Component {
public:
    static constexpr const char* DEFAULT_PLAYER_NAME = "YOU";
    static constexpr double LOAD_DELAY_SECONDS = 1.0;
    static constexpr size_t MAX_NAME_LENGTH = 16;  // code points

    PlayerNameChanger(engine::Handle<engine::InputField> nameInputField, engine::Handle<engine::Text> currentNameText);
    ~PlayerNameChanger() override;

    void Construct(ISaveSystem& saveSystem, IEventAggregator& eventAggregator, engine::Scheduler& scheduler);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Task<void> LoadPlayerName();
    void OnNameSubmitted(const std::string& newName);
    // The live record's name = newName, then the record is saved (awaited).
    engine::Task<void> SavePlayerName(std::string newName);

    // The name a submission stores, or none when it is refused (see the class comment).
    static std::optional<std::string> AcceptedName(std::string_view submitted);

    // The live record; null until loaded or made by a submission.
    const PlayerNameData* CurrentRecord() const { return playerNameData.get(); }

private:
    engine::Task<void> LoadAfterDelay();
    void ShowName(const std::string& name);

    engine::Handle<engine::InputField> nameInputField;
    engine::Handle<engine::Text> currentNameText;
    ISaveSystem* _saveSystem = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    engine::Scheduler* _scheduler = nullptr;
    std::shared_ptr<PlayerNameData> playerNameData;
    engine::Subscription _endEdit;  // while enabled
};

}  // namespace game
