/*
 * Holds the key texts shared by the registration of defaults and the reading of values, so both
 * sides use the same spelling. Changing a text changes both at once, but a server value stored
 * under the old text then no longer reaches its field.
 */
#pragma once

namespace game {

// The keys of the remote configuration, in the order of RemoteConfigData's fields.
struct RemoteConfigKeys {
    static constexpr const char* IS_SWIPE_ANGLE_CONTROL_ACTIVE = "is_swipeanglecontrol_active";
    static constexpr const char* IS_TOLERANCE_ACTIVE = "is_tolerance_active";
    static constexpr const char* AREA_MARGIN_FOR_HOLES = "area_margin_for_holes";
    static constexpr const char* STRIKE_REPEAT_VALUE = "strike_repeat_value";
    static constexpr const char* STRIKE_MULTIPLY_VALUE = "strike_multiply_value";
    static constexpr const char* SWIPE_DISTANCE_TOLERANCE = "swipe_distance_tolerance";
    static constexpr const char* LOW_QUALITY_FPS = "low_quality_fps";
    static constexpr const char* IMMEDIATE_INTERS_SHOW = "immediate_inters_show";
    static constexpr const char* ADS_STARTS_FROM = "ads_starts_from";
    static constexpr const char* ADS_TIME = "ads_time";
    static constexpr const char* ADS_LEVEL_STEPS = "ads_level_steps";
    static constexpr const char* RATEBOX_APPEAR_LEVEL = "ratebox_appear_level";
    static constexpr const char* CLAIM_X_AFTER_BOSSFIGHT = "claim_x_after_bossfight";
    static constexpr const char* IS_FIRST_MYSTERYBOX_OPEN = "is_first_mysterybox_open";
    // The texts of the two address keys differ from their constants' names by more than letter
    // case, so searching for "privacypolicy_url" or "termsofuse_url" does not find the key that
    // the server's file must use.
    static constexpr const char* PRIVACYPOLICY_URL = "privacy_url";
    static constexpr const char* TERMSOFUSE_URL = "tos_url";
};

}  // namespace game
