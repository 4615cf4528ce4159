#pragma once

#include "game/RemoteConfig/IRemoteConfigService.h"

#include <string_view>

namespace game {

class CloudServicesGate;
class IRemoteConfigClient;

// The remote configuration over the remote-configuration client, an application-wide single
// instance of the root scope. The sixteen keys of RemoteConfigKeys are registered with the
// defaults of RemoteConfigData::GetDefaults(); fetches keep no cache (age 0) and the client's
// minimum fetch interval is one hour. No behaviour of the game reads a value.
class RemoteConfigService final : public IRemoteConfigService {
public:
    static constexpr int64_t MINIMUM_FETCH_INTERVAL_MILLISECONDS = 3'600'000;

    // The gate and the client must outlive the service.
    void Construct(CloudServicesGate& gate, IRemoteConfigClient& client);

    engine::Task<void> InitializeAsync() override;
    bool HasKey(const std::string& key) const override;
    // Logs and returns normally when the fetch or the activation fails, and at once before
    // initialisation has taken the client.
    engine::Task<void> FetchAndActivateAsync() override;
    RemoteConfigEntries GetAll() const override;
    RemoteConfigData GetRemoteConfigData() override;
    bool IsInitialized() const override { return _isInitialized; }

    // Key to typed default, in the keys' order.
    RemoteConfigDefaults CreateDefaultValues() const;
    // Trimmed text that starts with "{" and ends with "}", or "[" and "]".
    static bool IsValidJson(std::string_view text);

protected:
    RemoteConfigValue ReadValue(const std::string& key) const override;

private:
    CloudServicesGate* _gate = nullptr;
    IRemoteConfigClient* _clientInstance = nullptr;  // the client's instance, taken at initialisation
    IRemoteConfigClient* _remoteConfig = nullptr;    // null until initialisation takes the client
    RemoteConfigDefaults _defaultValues;             // empty until initialisation
    bool _isInitialized = false;
};

}  // namespace game
