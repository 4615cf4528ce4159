/*
 * Starts a routine that fetches and activates the remote values, then logs them through three ways
 * of reading: single typed keys, the full list and the record. Construct must have supplied the
 * service before Start, because the routine uses the pointer at once.
 */
#include "game/RemoteConfig/RemoteConfigExample.h"

#include "game/RemoteConfig/IRemoteConfigService.h"
#include "game/RemoteConfig/RemoteConfigKeys.h"

namespace game {

void RemoteConfigExample::Start() { StartRoutine(FetchAndLog(), "Remote Config example"); }

engine::Task<void> RemoteConfigExample::FetchAndLog() {
    // Awaited first so that the reads below come after the fetch attempt; RemoteConfigService logs
    // a failed fetch and returns, and the reads then still run.
    co_await _remoteConfig->FetchAndActivateAsync();
    using Keys = RemoteConfigKeys;
    engine::Log::Info(
        fmt::format("Strike repeat value: {}", _remoteConfig->GetValue<int32_t>(Keys::STRIKE_REPEAT_VALUE, 2)));
    engine::Log::Info(fmt::format("Swipe distance tolerance: {}",
                                  _remoteConfig->GetValue<float>(Keys::SWIPE_DISTANCE_TOLERANCE, 700.0f)));
    engine::Log::Info(
        fmt::format("Tolerance active: {}", _remoteConfig->GetValue<bool>(Keys::IS_TOLERANCE_ACTIVE, true)));
    engine::Log::Info(
        fmt::format("Privacy policy: {}", _remoteConfig->GetValue<std::string>(Keys::PRIVACYPOLICY_URL, "")));

    const RemoteConfigEntries all = _remoteConfig->GetAll();
    engine::Log::Info(fmt::format("Remote Config values: {}", all.size()));
    // An entry holds a string, double, 64-bit integer or bool, and the generic lambda is compiled
    // for each of them.
    for (const auto& [key, value] : all)
        std::visit([&key](const auto& shown) { engine::Log::Info(fmt::format("  {} = {}", key, shown)); }, value);

    const RemoteConfigData data = _remoteConfig->GetRemoteConfigData();
    engine::Log::Info(fmt::format("Record: strike multiply {}, low quality fps {}, rate box level {}",
                                  data.StrikeMultiplyValue, data.LowQualityFps, data.RateboxAppearLevel));
}

}  // namespace game
