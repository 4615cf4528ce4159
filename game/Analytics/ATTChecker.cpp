/*
 * Logs the skip notice once, as the component is created.
 */
#include "game/Analytics/ATTChecker.h"

#include "engine/platform/Log.h"

namespace game {

void ATTChecker::CheckTrackingStatus() { engine::Log::Info(SKIPPED_LINE); }

}  // namespace game
