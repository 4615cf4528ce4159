#pragma once

#include <cstdint>
#include <string>

namespace game {

// Every remote-configuration value as one record, fields in key order. No behaviour of the
// game reads them: the interstitial pacing (ImmediateIntersShow, AdsStartsFrom, AdsTime) is for
// advertisements the game does not show.
struct RemoteConfigData {
    bool IsSwipeAngleControlActive = false;
    bool IsToleranceActive = true;
    float AreaMarginForHoles = 0.05f;
    int32_t StrikeRepeatValue = 2;
    int32_t StrikeMultiplyValue = 2;
    float SwipeDistanceTolerance = 700.0f;
    int32_t LowQualityFps = 50;
    bool ImmediateIntersShow = true;
    int32_t AdsStartsFrom = -2;
    float AdsTime = 28.4f;
    int32_t AdsLevelSteps = -1;
    int32_t RateboxAppearLevel = 5;
    int32_t ClaimXAfterBossFight = 10;
    bool IsFirstMysteryBoxOpen = true;
    std::string PrivacyPolicyUrl;  // the build's page address
    std::string TermsOfUseUrl;     // the build's page address

    // A new record of the defaults; the two addresses are build settings.
    static RemoteConfigData GetDefaults();

    bool operator==(const RemoteConfigData&) const = default;
};

}  // namespace game
