/*
 * Builds the default record: numbers and flags come from the member initialisers of
 * RemoteConfigData, the two page addresses from macros without which compilation stops.
 */
#include "game/RemoteConfig/RemoteConfigData.h"

#ifndef BALLGAME_PRIVACY_POLICY_URL
#error "BALLGAME_PRIVACY_POLICY_URL must be defined by the build"
#endif
#ifndef BALLGAME_TERMS_OF_USE_URL
#error "BALLGAME_TERMS_OF_USE_URL must be defined by the build"
#endif

namespace game {

RemoteConfigData RemoteConfigData::GetDefaults() {
    RemoteConfigData defaults;
    defaults.PrivacyPolicyUrl = BALLGAME_PRIVACY_POLICY_URL;
    defaults.TermsOfUseUrl = BALLGAME_TERMS_OF_USE_URL;
    return defaults;
}

}  // namespace game
