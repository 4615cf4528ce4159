#pragma once

#include "engine/core/Subscription.h"
#include "engine/platform/Random.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Button;
class Engine;
class ScriptedPointerSource;
class Scene;
}  // namespace engine

namespace game {
class IEventAggregator;
struct RewardedAdReceivedRewardEventArgs;
}  // namespace game

namespace app {

// The autoplayer's answers on the level end's screens, through the pointer: after a loss the
// lost button, or sometimes the rematch (an advertisement whose reward starts the level again);
// on the multiplier claim or no thanks, drawn from the seed (the autoplayer closes the
// advertisement); the bonus panel's collect; then continue. It remembers what the level
// end paid: the multiplier a claim applied and whether the tickets reached the wallet (a rematch
// leaves before the transfer).
class AutoLevelEnd {
public:
    AutoLevelEnd(engine::Engine& engine, engine::ScriptedPointerSource& pointer, uint64_t seed);

    // After the buses exist.
    void Connect(game::IEventAggregator& events);
    // A new level end: nothing pressed yet.
    void Begin();
    // One press on the level end, when one is due; true when it pressed. A rematch is allowed
    // only when another level is to be played after this one.
    bool Step(uint64_t frame, bool mayRematch);

    // The multiplier the level end's claim applied, 1 when none did.
    int32_t AppliedMultiplier() const;
    // The tickets that the level end's transfer paid, 0 when it was left before the transfer.
    int32_t PaidTickets() const;

private:
    engine::Scene* UiScene() const;
    // The active button of that name in any scene, interactable or not.
    engine::Button* Find(const char* objectName) const;
    // Taps its centre when it can act.
    bool Press(const char* objectName, uint64_t frame);
    void OnReward(const game::RewardedAdReceivedRewardEventArgs& args);

    engine::Engine* _engine;
    engine::ScriptedPointerSource* _pointer;
    engine::Random _random;
    engine::Subscription _reward;  // from Connect on
    bool _multiplierAnswered = false;
    std::optional<uint64_t> _answerFrame;  // when the multiplier is answered
    bool _claimed = false;
    bool _rewardedClaim = false;
    bool _rematchTried = false;
};

}  // namespace app
