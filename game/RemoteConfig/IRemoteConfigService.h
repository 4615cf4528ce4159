#pragma once

#include "game/RemoteConfig/RemoteConfigConversion.h"
#include "game/RemoteConfig/RemoteConfigData.h"
#include "game/RemoteConfig/RemoteConfigValue.h"

#include "engine/platform/Log.h"
#include "engine/tasks/Task.h"

#include <fmt/format.h>

#include <exception>
#include <string>

namespace game {

// The remote configuration: typed values with defaults, fetched and activated at start-up and
// read by key. No operation fails to its caller: every failure is logged and a default answers.
// Main thread only.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    // Once: waits for the cloud services' readiness check, registers the defaults, fetches and
    // activates. A failure is logged and leaves the service uninitialised.
    virtual engine::Task<void> InitializeAsync() = 0;

    // The key's value read as T by the rules of ConvertRemoteConfigValue; defaultValue (with a
    // log line) before initialisation and where those rules fail. A key without a fetched value
    // reads as its registered default.
    template <class T>
    T GetValue(const std::string& key, T defaultValue) {
        if (!IsInitialized()) {
            engine::Log::Warning("Remote Config not initialized yet. Returning default value.");
            return defaultValue;
        }
        try {
            return ConvertRemoteConfigValue<T>(key, ReadValue(key), defaultValue);
        } catch (const std::exception& error) {
            engine::Log::Error(fmt::format("Error getting value for key {}: {}", key, error.what()));
            return defaultValue;
        }
    }

    // False before initialisation; then whether the client or the registered defaults know it.
    virtual bool HasKey(const std::string& key) const = 0;
    virtual engine::Task<void> FetchAndActivateAsync() = 0;
    // Every fetched or defaulted value, in the client's key order; empty before initialisation.
    virtual RemoteConfigEntries GetAll() const = 0;
    // A new record, every field read afresh with GetValue and its default.
    virtual RemoteConfigData GetRemoteConfigData() = 0;

    virtual bool IsInitialized() const = 0;

protected:
    // The client's value of key; may throw.
    virtual RemoteConfigValue ReadValue(const std::string& key) const = 0;
};

}  // namespace game
