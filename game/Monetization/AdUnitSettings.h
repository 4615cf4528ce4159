#pragma once

namespace game {

// The settings-store keys of the rewarded unit identifiers that the advertising network issued,
// 16 lower-case hexadecimal characters each. The identifiers are never logged.
inline constexpr const char* ANDROID_REWARDED_UNIT_ID_KEY = "android_rewarded_unit_id";
inline constexpr const char* IOS_REWARDED_UNIT_ID_KEY = "ios_rewarded_unit_id";  // every platform but Android

}  // namespace game
