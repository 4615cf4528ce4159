/*
 * Answers the screens after a level with one tap at a time and remembers enough to report what the
 * level paid. Begin clears the answers of the previous level end, then Step is called frame by
 * frame and looks for buttons by object name to tell which screen is up. Connect must come before
 * the first claim, because OnReward turns a pressed claim into a rewarded one. AppliedMultiplier
 * and PaidTickets read the UI scene live, so their values belong to the moment of the call.
 */
#include "app/AutoLevelEnd.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/AdEvents.h"
#include "game/Scenes/LevelEndScreens.h"
#include "game/Scopes/SceneLoader.h"
#include "game/Score/LevelEndTicketDataManager.h"
#include "game/UI/TicketMultiplierHandler.h"
#include "game/Wallet/TicketTransferToWallet.h"

#include "engine/input/ScriptedPointerSource.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

// One loss in REMATCH_ODDS is answered with a rematch; one multiplier in CLAIM_ODDS with a claim.
constexpr int REMATCH_ODDS = 4;
constexpr int CLAIM_ODDS = 2;
// Upper bound of the random delay before the multiplier is answered, counted from the frame on
// which its claim button is first seen.
constexpr int MAX_WATCH_FRAMES = 120;

}  // namespace

// The constant mixed into the seed gives this class a different random sequence from AutoPlayer,
// which receives the same seed; equal seeds still repeat the same answers.
AutoLevelEnd::AutoLevelEnd(engine::Engine& engine, engine::ScriptedPointerSource& pointer, uint64_t seed)
    : _engine(&engine), _pointer(&pointer), _random(seed ^ 0x1e7e'1e4d'0002ull) {}

void AutoLevelEnd::Connect(game::IEventAggregator& events) {
    _reward = events.Subscribe<game::RewardedAdReceivedRewardEvent, &AutoLevelEnd::OnReward>(*this);
}

void AutoLevelEnd::Begin() {
    _claimed = false;
    _multiplierAnswered = false;
    _answerFrame.reset();
    _rewardedClaim = false;
    _rematchTried = false;
}

// Subscribed before the multiplier asks for its advertisement, so this runs before it applies the
// reward; the multiplier it applies is read when the level end is left.
void AutoLevelEnd::OnReward(const game::RewardedAdReceivedRewardEventArgs&) {
    // A rematch also ends in a reward, so the event counts only after a claim was pressed in this
    // level end.
    if (_claimed) _rewardedClaim = true;
}

bool AutoLevelEnd::Step(uint64_t frame, bool mayRematch) {
    if (Find(game::level_end::LOST_BUTTON)) {
        if (mayRematch && !_rematchTried && _random.Range(0, REMATCH_ODDS) == 0) {
            _rematchTried = true;
            // The draw is marked as used before the press. If the rematch button cannot be
            // pressed, control falls through to the lost button on the same frame.
            if (Press(game::level_end::REMATCH_BUTTON, frame)) return true;
        }
        _rematchTried = true;  // one draw per level end
        return Press(game::level_end::LOST_BUTTON, frame);
    }
    if (!_multiplierAnswered && Find(game::level_end::CLAIM_BUTTON)) {
        // A person watches the arrow for a while before answering.
        if (!_answerFrame) _answerFrame = frame + static_cast<uint64_t>(_random.Range(0, MAX_WATCH_FRAMES));
        // The frame is drawn once and kept: seen at frame 1000 with a draw of 37, the answer comes
        // at 1037 or later. Until then the collect and continue buttons are not tried.
        if (frame < *_answerFrame) return false;
        const bool claim = _random.Range(0, CLAIM_ODDS) == 0;
        // A press that fails leaves the question open, and the next call draws claim or refusal
        // again.
        _multiplierAnswered = Press(claim ? game::level_end::CLAIM_BUTTON : game::level_end::NO_THANKS_BUTTON, frame);
        _claimed = _multiplierAnswered && claim;
        return _multiplierAnswered;
    }
    // The short circuit keeps this to one tap per call, with collect ahead of continue.
    return Press(game::level_end::COLLECT_BUTTON, frame) || Press("ContinueButton", frame);
}

int32_t AutoLevelEnd::AppliedMultiplier() const {
    if (!_rewardedClaim) return 1;
    const auto* handler = UiScene() ? UiScene()->FindComponent<game::TicketMultiplierHandler>() : nullptr;
    return handler ? handler->CurrentTicketMultiplier() : 1;
}

int32_t AutoLevelEnd::PaidTickets() const {
    engine::Scene* ui = UiScene();
    if (!ui) return 0;
    bool paid = false;
    // One completed transfer is enough; without it the amount on the screen is not counted as
    // paid.
    for (const game::TicketTransferToWallet* transfer : ui->FindComponents<game::TicketTransferToWallet>())
        paid = paid || transfer->IsCompleted();
    const auto* tickets = ui->FindComponent<game::LevelEndTicketDataManager>();
    return paid && tickets ? tickets->TicketAmount() : 0;
}

engine::Scene* AutoLevelEnd::UiScene() const { return _engine->GetWorld().FindScene(game::SceneLoader::UI_SCENE); }

engine::Button* AutoLevelEnd::Find(const char* objectName) const {
    engine::World& world = _engine->GetWorld();
    for (size_t i = 0; i < world.SceneCount(); ++i) {
        for (engine::Button* button : world.SceneAt(i).FindComponents<engine::Button>(false))
            if (button->GetGameObject().Name() == objectName && button->IsActiveAndEnabled()) return button;
    }
    return nullptr;
}

bool AutoLevelEnd::Press(const char* objectName, uint64_t frame) {
    engine::Button* button = Find(objectName);
    // Find accepts a button that is visible but not interactable, so the stricter CanAct is asked
    // here. On false nothing was queued and the caller may try again on a later frame.
    auto* rect = button && button->CanAct() ? button->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    _pointer->Tap(frame, rect->ScreenRect().Center());
    return true;
}

}  // namespace app
