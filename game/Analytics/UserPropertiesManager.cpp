/*
 * Walks the property list once per send and feeds each value to two back-ends. Overload resolution
 * on the value's type picks the conversion: PrimaryText flattens it to text for the first,
 * SendToSecondary keeps it typed for the second. Construct has to run before SendUserProperties,
 * which uses the stored pointers without a null test.
 */
#include "game/Analytics/UserPropertiesManager.h"

#include "game/Analytics/AnalyticsText.h"
#include "game/Analytics/IPrimaryAnalyticsClient.h"
#include "game/Analytics/ISecondaryAnalyticsClient.h"
#include "game/Services/CloudServicesGate.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {

namespace {

std::string PrimaryText(int32_t value) { return fmt::format_int(value).str(); }
std::string PrimaryText(float value) { return FloatText(value); }
std::string PrimaryText(bool value) { return value ? "True" : "False"; }
std::string PrimaryText(const std::optional<std::string>& value) { return value.value_or(std::string()); }
std::string PrimaryText(const std::optional<std::vector<std::string>>& value) {
    // The replace handler substitutes invalid UTF-8 in a name; the default handler would throw
    // here.
    return value ? nlohmann::json(*value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                 : std::string();
}

template <class T>
void SendToSecondary(ISecondaryAnalyticsClient& secondary, const char* key, const T& value) {
    secondary.SetUserProperty(key, value);
}

// More specialised than the template above, so optionals land here and plain numbers and bools go
// there.
template <class T>
void SendToSecondary(ISecondaryAnalyticsClient& secondary, const char* key, const std::optional<T>& value) {
    if (!value) {
        engine::Log::Warning(fmt::format("UserProperty: Unsupported parameter type for key {}", key));
        return;
    }
    // Resolved at compile time, because a string cannot form the span in the other branch.
    if constexpr (std::is_same_v<T, std::string>) {
        secondary.SetUserProperty(key, std::string_view(*value));
    } else {
        secondary.SetUserProperty(key, std::span<const std::string>(*value));
    }
}

}  // namespace

void UserPropertiesManager::Construct(UserPropertiesManager& registered, CloudServicesGate& gate,
                                      IPrimaryAnalyticsClient& primary, ISecondaryAnalyticsClient& secondary) {
    _registered = &registered;
    _gate = &gate;
    _primary = &primary;
    _secondary = &secondary;
}

void UserPropertiesManager::OnCreate() {
    // Without a prior Construct the pointer is null and the object stays.
    if (_registered && _registered != this) GetWorld().Destroy(GetGameObject());
}

void UserPropertiesManager::SendUserProperties() {
    IPrimaryAnalyticsClient* primary = _primary;
    ForEachProperty([&](const char* key, const auto& value) {
        // The text is built now and stored in the action, so a delayed run still delivers this
        // moment's value. The key is kept as a bare pointer, which holds because ForEachProperty
        // passes string literals.
        _gate->DoAction([primary, key, text = PrimaryText(value)] { primary->SetUserProperty(key, text); });
        SendToSecondary(*_secondary, key, value);
    });
}

void UserPropertiesManager::SetLevelProgress(int32_t rawBoardIndex) {
    CurrentLevelNumber = rawBoardIndex + 1;
    // Index 7 gives level 8 and world level 7 % 5 + 1 = 3; index 5 starts the next world at 1.
    CurrentWorldLevel = rawBoardIndex % BOARDS_PER_WORLD + 1;
    GamesWon = CurrentLevelNumber;
}

void UserPropertiesManager::LogToConsole(const std::vector<std::pair<std::string, std::string>>& properties) {
    std::string line = "UserProperties ";
    for (const auto& [key, value] : properties) line += fmt::format("({}:{}), ", key, value);
    engine::Log::Info(line);
}

}  // namespace game
