/*
 * Adds up frame time in Update and shows the elapsed share of the duration on the image. StartFill
 * arms it, and either StopFill or reaching the duration disarms it.
 */
#include "game/Matchmaking/MatchmakingFiller.h"

#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace game {

MatchmakingFiller::MatchmakingFiller(engine::Handle<engine::Image> fillImage) : fillImage(fillImage) {}

void MatchmakingFiller::StartFill(float durationSeconds, std::function<void()> callback) {
    duration = durationSeconds;
    onComplete = std::move(callback);
    currentTime = 0.0;
    SetFill(0.0f);
    isFilling = true;
}

void MatchmakingFiller::StopFill() { isFilling = false; }

void MatchmakingFiller::Update() {
    if (!isFilling) return;
    currentTime += GetWorld().GetTime().DeltaTime();
    // A duration of zero or less completes on the first Update, so the division below only sees a
    // positive duration and gives less than 1.
    if (static_cast<double>(duration) <= currentTime) {
        SetFill(1.0f);
        // Cleared before the callback runs, so a StartFill made inside it stays in force.
        isFilling = false;
        // Moved out first: the callback may start a new fill, which must keep its own callback.
        std::function<void()> callback = std::move(onComplete);
        onComplete = nullptr;
        if (callback) callback();
        return;
    }
    SetFill(static_cast<float>(currentTime / static_cast<double>(duration)));
}

void MatchmakingFiller::SetFill(float amount) {
    if (engine::Image* image = fillImage.Get()) image->SetFillAmount(amount);
}

}  // namespace game
