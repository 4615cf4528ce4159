#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace engine {
class Image;
}

namespace game {

// The search screen's bar: fills its image from 0 to 1 over a duration of game time, then runs
// a completion callback once. Advances in Update, so only while its object is shown.
class MatchmakingFiller final : public engine::Component {
public:
    // fillImage: the bar (drawn as a filled image); may be null, the timing runs all the same.
    explicit MatchmakingFiller(engine::Handle<engine::Image> fillImage);

    // Restarts the bar: empty, filling for durationSeconds, then onComplete runs (it may start
    // another fill or hide the filler). A fill under way is replaced and its callback dropped.
    void StartFill(float durationSeconds, std::function<void()> onComplete);
    // Stops filling where the bar is; the callback does not run.
    void StopFill();

    void Update() override;

    bool IsFilling() const { return isFilling; }
    float Duration() const { return duration; }
    double CurrentTime() const { return currentTime; }

private:
    void SetFill(float amount);

    engine::Handle<engine::Image> fillImage;
    float duration = 0.0f;  // game seconds
    // Game seconds since the fill started; double so that many small frames sum to the duration
    // on the frame where the elapsed time first reaches it.
    double currentTime = 0.0;
    std::function<void()> onComplete;
    bool isFilling = false;
};

}  // namespace game
