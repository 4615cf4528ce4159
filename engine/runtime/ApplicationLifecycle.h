#pragma once

#include "engine/core/HandlerList.h"

namespace engine {

// Whether the application is paused, as the platform reports it: a phone sends the game to the
// background, a desktop window is minimised or loses the focus, and the program's exit passes
// through a pause first, so that a pause is the one moment a running session is known to end.
// Only a change runs OnPauseChanged (with the new state); a report of the state the application
// is already in runs nothing. The engine keeps running while paused. Main thread only.
class ApplicationLifecycle {
public:
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    HandlerList<void(bool paused)>& OnPauseChanged() { return _onPauseChanged; }

private:
    bool _paused = false;
    HandlerList<void(bool paused)> _onPauseChanged;
};

}  // namespace engine
