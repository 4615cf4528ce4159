/*
 * Fills the lane labels when the opponents are announced and switches them on and off with the
 * Gameplay state. Filling and showing are separate steps: the announcement writes text, tint and
 * follow target whether or not the widgets are visible, and SetLabelsActive later changes
 * visibility and places what it shows. The subscriptions are held only while the component is
 * enabled. Construct must run before OnEnable, which dereferences the game flow.
 */
#include "game/AI/AIIngameNameFlagShower.h"

#include "game/AI/AI.h"
#include "game/AI/AIInitializer.h"
#include "game/AI/FlagColors.h"
#include "game/FSM/GameFlow.h"
#include "game/FSM/StateHooks.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenAnchor.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

namespace {

using AIsCallback = engine::Delegate<void(const std::vector<AI*>&)>;

void SetObjectActive(engine::Component* widget, bool active) {
    if (widget) widget->GetGameObject().SetActive(active);
}

// Keeps the widget over its opponent, wherever the camera shows it.
void AnchorWidget(engine::Component* widget, AI& ai, glm::vec2 screenOffset) {
    if (!widget) return;
    engine::GameObject& object = widget->GetGameObject();
    // An anchor is added once and then reused, so a later match changes only its target; the
    // offsets from the first call stay.
    engine::ScreenAnchor* anchor = object.GetComponent<engine::ScreenAnchor>();
    if (!anchor)
        anchor = &object.AddComponent<engine::ScreenAnchor>(engine::Handle<engine::GameObject>(),
                                                            AIIngameNameFlagShower::LABEL_WORLD_OFFSET, screenOffset);
    // Needed on both paths, because a new anchor is made with an empty target handle.
    anchor->SetTarget(ai.GetGameObject().GetHandle());
}

// Places the widget at once through its anchor. A widget without one, such as that of a lane which
// never got an opponent, is left where it is.
void PlaceNow(engine::Component* widget) {
    if (!widget) return;
    if (auto* anchor = widget->GetGameObject().GetComponent<engine::ScreenAnchor>()) anchor->Place();
}

}  // namespace

AIIngameNameFlagShower::AIIngameNameFlagShower(engine::Handle<AIInitializer> aiInitializer,
                                               std::vector<AIIngameNameFlagShowerData> labels)
    : _aiInitializer(aiInitializer), _aiIngameNameFlagShowerData(std::move(labels)) {}

void AIIngameNameFlagShower::Construct(GameFlow& gameFlow, IQueryService& queryService) {
    _gameFlow = &gameFlow;
    _queryService = &queryService;
}

void AIIngameNameFlagShower::OnCreate() { SetLabelsActive(false); }

void AIIngameNameFlagShower::OnEnable() {
    // Without an initialiser the labels are still shown and hidden, but nothing here fills them.
    if (AIInitializer* initializer = _aiInitializer.Get()) {
        _whileEnabled.push_back(initializer->OnAIsInitialized.Subscribe(
            AIsCallback::Bind<&AIIngameNameFlagShower::OnAIsInitialized>(*this)));
    }
    _whileEnabled.push_back(StateHooks::OnEnter(*_gameFlow, GameStateType::Gameplay,
                                                StateCallback::Bind<&AIIngameNameFlagShower::OnGameplayEnter>(*this)));
    _whileEnabled.push_back(StateHooks::OnExit(*_gameFlow, GameStateType::Gameplay,
                                               StateCallback::Bind<&AIIngameNameFlagShower::OnGameplayExit>(*this)));
}

// Dropping the subscriptions ends the callbacks; OnEnable makes them anew.
void AIIngameNameFlagShower::OnDisable() { _whileEnabled.clear(); }

void AIIngameNameFlagShower::OnAIsInitialized(const std::vector<AI*>& ais) {
    for (size_t i = 0; i < ais.size(); ++i) {
        AI* ai = ais[i];
        // Skips rather than stops: with 2 labels and 3 opponents, lanes 0 and 1 are filled and
        // lane 2 is passed over.
        if (!ai || i >= _aiIngameNameFlagShowerData.size()) continue;
        const AIIngameNameFlagShowerData& label = _aiIngameNameFlagShowerData[i];
        if (engine::Text* name = label.name.Get()) name->SetText(ai->CompetitorName);
        if (engine::Image* flag = label.flag.Get()) flag->SetColour(FlagColor(ai->flag));
        AnchorWidget(label.name.Get(), *ai, glm::vec2(0.0f));
        AnchorWidget(label.flag.Get(), *ai, FLAG_SCREEN_OFFSET);
    }
}

void AIIngameNameFlagShower::OnGameplayEnter() {
    if (!_queryService->Query<BonusBoardStatusResponse>(BonusBoardStatusRequest{}).IsBonusBoard) SetLabelsActive(true);
}

void AIIngameNameFlagShower::OnGameplayExit() { SetLabelsActive(false); }

void AIIngameNameFlagShower::SetLabelsActive(bool active) {
    for (const AIIngameNameFlagShowerData& label : _aiIngameNameFlagShowerData) {
        SetObjectActive(label.name.Get(), active);
        SetObjectActive(label.flag.Get(), active);
        // Placing waits until both widgets are active and is left out when hiding, as a hidden
        // label needs no position.
        if (active) {
            PlaceNow(label.name.Get());
            PlaceNow(label.flag.Get());
        }
    }
    _isShown = active;
}

}  // namespace game
