/*
 * Stores the new state before the handlers run, so they read it.
 */
#include "engine/runtime/ApplicationLifecycle.h"

namespace engine {

void ApplicationLifecycle::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    _onPauseChanged.Invoke(paused);
}

}  // namespace engine
