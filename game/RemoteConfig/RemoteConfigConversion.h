#pragma once

#include "game/RemoteConfig/RemoteConfigValue.h"

#include "engine/di/TypeId.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

// Number texts as the remote configuration reads them, the same in every locale: surrounding
// white space is ignored, a leading "+" is allowed, and the whole rest must be the number. The
// floating forms take decimal and exponent notation (and "inf", "nan"); a value outside the
// type's range does not parse.
std::optional<int32_t> ParseRemoteInt32(std::string_view text);
std::optional<int64_t> ParseRemoteInt64(std::string_view text);
std::optional<float> ParseRemoteFloat(std::string_view text);
std::optional<double> ParseRemoteDouble(std::string_view text);

namespace remote_config_conversion {

bool ToBool(const RemoteConfigValue& value);
// Throw std::out_of_range when the 64-bit view does not fit in 32 bits.
int32_t ToInt32(const RemoteConfigValue& value);
int64_t ToInt64(const RemoteConfigValue& value);
// Nothing when the value is not a finite number.
std::optional<float> ToFloat(const RemoteConfigValue& value);
std::optional<double> ToDouble(const RemoteConfigValue& value);
void WarnNoConversion(const std::string& key, std::string_view typeName);

}  // namespace remote_config_conversion

// The read rules of IRemoteConfigService::GetValue for one value of type T: text as it is;
// bool from "true"/"false" in any case, else the boolean view; numbers from the text when it
// parses, else the numeric view; any other T read from the text as JSON. Logs and answers
// defaultValue where the rules say so; throws for an int32 outside its range.
template <class T>
T ConvertRemoteConfigValue(const std::string& key, const RemoteConfigValue& value, const T& defaultValue) {
    namespace conversion = remote_config_conversion;
    if constexpr (std::is_same_v<T, std::string>) {
        return value.text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return conversion::ToBool(value);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return conversion::ToInt32(value);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return conversion::ToInt64(value);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        // A value that is not a finite number is no number a caller could use.
        std::optional<T> number;
        if constexpr (std::is_same_v<T, float>) {
            number = conversion::ToFloat(value);
        } else {
            number = conversion::ToDouble(value);
        }
        if (number) return *number;
        conversion::WarnNoConversion(key, engine::TypeNameOf<T>());
        return defaultValue;
    } else {
        if (!value.text.empty()) {
            try {
                return nlohmann::json::parse(value.text).get<T>();
            } catch (const std::exception& error) {
                engine::Log::Warning(fmt::format("Cannot convert Remote Config JSON for {}: {}", key, error.what()));
            }
        }
        conversion::WarnNoConversion(key, engine::TypeNameOf<T>());
        return defaultValue;
    }
}

}  // namespace game
