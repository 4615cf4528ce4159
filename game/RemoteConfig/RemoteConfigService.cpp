/*
 * Waits for the cloud services check, sets up the client, registers the defaults and fetches;
 * values are then read through the client. One field list pairs each key with its record field and
 * serves both the registered defaults and the finished record, which keeps the two in step.
 * Construct must come before InitializeAsync, which follows the pointers it stores. HasKey and
 * GetAll answer false and empty until initialisation has finished.
 */
#include "game/RemoteConfig/RemoteConfigService.h"

#include "game/RemoteConfig/IRemoteConfigClient.h"
#include "game/RemoteConfig/RemoteConfigKeys.h"
#include "game/Services/CloudServicesGate.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace game {

namespace {

using Keys = RemoteConfigKeys;

// Every field with its key and its default, in the keys' order; one list for the defaults and the record.
template <class Visit>
void ForEachField(RemoteConfigData& data, const RemoteConfigData& defaults, Visit&& visit) {
    // A new record field needs a line here to be registered and read, and its type must be one
    // that RemoteConfigDefault can hold.
    visit(Keys::IS_SWIPE_ANGLE_CONTROL_ACTIVE, data.IsSwipeAngleControlActive, defaults.IsSwipeAngleControlActive);
    visit(Keys::IS_TOLERANCE_ACTIVE, data.IsToleranceActive, defaults.IsToleranceActive);
    visit(Keys::AREA_MARGIN_FOR_HOLES, data.AreaMarginForHoles, defaults.AreaMarginForHoles);
    visit(Keys::STRIKE_REPEAT_VALUE, data.StrikeRepeatValue, defaults.StrikeRepeatValue);
    visit(Keys::STRIKE_MULTIPLY_VALUE, data.StrikeMultiplyValue, defaults.StrikeMultiplyValue);
    visit(Keys::SWIPE_DISTANCE_TOLERANCE, data.SwipeDistanceTolerance, defaults.SwipeDistanceTolerance);
    visit(Keys::LOW_QUALITY_FPS, data.LowQualityFps, defaults.LowQualityFps);
    visit(Keys::IMMEDIATE_INTERS_SHOW, data.ImmediateIntersShow, defaults.ImmediateIntersShow);
    visit(Keys::ADS_STARTS_FROM, data.AdsStartsFrom, defaults.AdsStartsFrom);
    visit(Keys::ADS_TIME, data.AdsTime, defaults.AdsTime);
    visit(Keys::ADS_LEVEL_STEPS, data.AdsLevelSteps, defaults.AdsLevelSteps);
    visit(Keys::RATEBOX_APPEAR_LEVEL, data.RateboxAppearLevel, defaults.RateboxAppearLevel);
    visit(Keys::CLAIM_X_AFTER_BOSSFIGHT, data.ClaimXAfterBossFight, defaults.ClaimXAfterBossFight);
    visit(Keys::IS_FIRST_MYSTERYBOX_OPEN, data.IsFirstMysteryBoxOpen, defaults.IsFirstMysteryBoxOpen);
    visit(Keys::PRIVACYPOLICY_URL, data.PrivacyPolicyUrl, defaults.PrivacyPolicyUrl);
    visit(Keys::TERMSOFUSE_URL, data.TermsOfUseUrl, defaults.TermsOfUseUrl);
}

}  // namespace

void RemoteConfigService::Construct(CloudServicesGate& gate, IRemoteConfigClient& client) {
    _gate = &gate;
    _clientInstance = &client;
}

engine::Task<void> RemoteConfigService::InitializeAsync() {
    // The flag is set only after the last step, so a call made after a failed one runs the whole
    // sequence again.
    if (_isInitialized) co_return;
    try {
        // Whatever the check found: without the cloud services the defaults still serve.
        co_await _gate->WaitForInitialization();
        // The client is taken before the steps below because FetchAndActivateAsync works through
        // this pointer and refuses to run while it is null.
        _remoteConfig = _clientInstance;
        _defaultValues = CreateDefaultValues();
        co_await _remoteConfig->SetConfigSettingsAsync(
            {std::chrono::milliseconds(MINIMUM_FETCH_INTERVAL_MILLISECONDS)});
        // Defaults are registered before the fetch, so they are already in the client if the fetch
        // fails. FetchAndActivateAsync logs such a failure without passing it on, and
        // initialisation still completes.
        co_await _remoteConfig->SetDefaultsAsync(_defaultValues);
        co_await FetchAndActivateAsync();
        _isInitialized = true;
        engine::Log::Info("Remote Config initialized successfully");
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("Failed to initialize Remote Config: {}", error.what()));
    }
}

engine::Task<void> RemoteConfigService::FetchAndActivateAsync() {
    try {
        // Thrown inside the try block, so a call made too early ends as a logged error and not as
        // an exception for the caller.
        if (!_remoteConfig) throw std::logic_error("the remote configuration client is not set up yet");
        // Age 0 is passed explicitly, so the one-hour minimum interval set at initialisation is
        // not the age used here. If the fetch throws, activation is skipped.
        co_await _remoteConfig->FetchAsync(std::chrono::milliseconds(0));
        co_await _remoteConfig->ActivateAsync();
        engine::Log::Info("Remote Config fetched and activated successfully");
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("Error in FetchAndActivate: {}", error.what()));
    }
}

bool RemoteConfigService::HasKey(const std::string& key) const {
    if (!_isInitialized) return false;
    // Keys() returns a new vector by value; holding it in a local makes begin() and end() below
    // belong to the same vector.
    const std::vector<std::string> keys = _remoteConfig->Keys();
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return true;
    return std::any_of(_defaultValues.begin(), _defaultValues.end(),
                       [&key](const auto& entry) { return entry.first == key; });
}

RemoteConfigEntries RemoteConfigService::GetAll() const {
    RemoteConfigEntries all;
    if (!_isInitialized) return all;
    for (const std::string& key : _remoteConfig->Keys()) {
        RemoteConfigValue value = _remoteConfig->GetValue(key);
        if (value.source == RemoteConfigValueSource::Static) continue;
        // Text wins over the other views, so a number that the client also spells as text, such as
        // 28.4 with "28.4", is listed as a string.
        if (!value.text.empty()) {
            all.emplace_back(key, std::move(value.text));
        } else if (value.doubleValue != 0.0) {
            // The double is tested before the 64-bit integer, so a value with no text and both
            // views non-zero is listed as a double.
            all.emplace_back(key, value.doubleValue);
        } else if (value.longValue != 0) {
            all.emplace_back(key, value.longValue);
        } else {
            // What has no text and only zero numbers ends up here, so an empty string value is
            // listed as a bool.
            all.emplace_back(key, value.booleanValue);
        }
    }
    return all;
}

RemoteConfigData RemoteConfigService::GetRemoteConfigData() {
    RemoteConfigData data;
    const RemoteConfigData defaults = RemoteConfigData::GetDefaults();
    // The fallback has the field's own type, so that type selects how the value is converted.
    ForEachField(data, defaults,
                 [this](const char* key, auto& field, const auto& fallback) { field = GetValue(key, fallback); });
    return data;
}

RemoteConfigDefaults RemoteConfigService::CreateDefaultValues() const {
    RemoteConfigDefaults defaults;
    RemoteConfigData values = RemoteConfigData::GetDefaults();
    // The same record serves as both arguments because the lambda ignores the writable field and
    // copies only the default. Each entry keeps its field's type, so a float default is stored as
    // a float.
    ForEachField(values, values,
                 [&defaults](const char* key, const auto&, const auto& value) { defaults.emplace_back(key, value); });
    return defaults;
}

bool RemoteConfigService::IsValidJson(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // front() and back() must not be called on an empty text, and one character cannot be a
    // bracket pair. Only the outer pair is compared: "[1, 2]" passes, "[1}" does not.
    if (text.size() < 2) return false;
    return (text.front() == '{' && text.back() == '}') || (text.front() == '[' && text.back() == ']');
}

// Needs the client that InitializeAsync takes; the pointer is null before that.
RemoteConfigValue RemoteConfigService::ReadValue(const std::string& key) const { return _remoteConfig->GetValue(key); }

}  // namespace game
