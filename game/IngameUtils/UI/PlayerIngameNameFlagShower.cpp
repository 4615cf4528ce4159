/*
 * Combines two inputs with different lifetimes: the name subscription is taken in OnCreate, while
 * the Gameplay hooks come and go with OnEnable and OnDisable. The name is pushed in by events, but
 * the flag is pulled by a query at each Gameplay entry, so a flag changed during a match is not
 * drawn until the next entry. Construct must come before OnCreate.
 */
#include "game/IngameUtils/UI/PlayerIngameNameFlagShower.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/FSM/StateHooks.h"
#include "game/LeagueSystem/FlagSO.h"
#include "game/LeagueSystem/UI/FlagImage.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/LeagueQueries.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ScreenAnchor.h"
#include "engine/ui/Text.h"

namespace game {

void PlayerIngameNameFlagShower::Construct(GameFlow& gameFlow, IEventAggregator& eventAggregator,
                                           IQueryService& queryService, const FlagSO& flagSO) {
    _gameFlow = &gameFlow;
    _eventAggregator = &eventAggregator;
    _queryService = &queryService;
    _flagSO = &flagSO;
}

void PlayerIngameNameFlagShower::OnCreate() {
    _playerNameUpdate =
        _eventAggregator->Subscribe<PlayerNameUpdateEvent, &PlayerIngameNameFlagShower::OnPlayerNameUpdate>(*this);
    // Reuses the exit handler so that the label starts out hidden, whatever state it was built in.
    OnGameplayExit();
}

void PlayerIngameNameFlagShower::OnEnable() {
    _gameplayHooks = {
        StateHooks::OnEnter(*_gameFlow, GameStateType::Gameplay,
                            StateCallback::Bind<&PlayerIngameNameFlagShower::OnGameplayEnter>(*this)),
        StateHooks::OnExit(*_gameFlow, GameStateType::Gameplay,
                           StateCallback::Bind<&PlayerIngameNameFlagShower::OnGameplayExit>(*this)),
    };
}

// Assigning an empty array replaces both subscriptions, which releases the enter and exit hooks
// together.
void PlayerIngameNameFlagShower::OnDisable() { _gameplayHooks = {}; }

bool PlayerIngameNameFlagShower::IsShown() const {
    const engine::GameObject* label = _label.Get();
    return label && label->ActiveSelf();
}

void PlayerIngameNameFlagShower::OnPlayerNameUpdate(const PlayerNameUpdateArgs& args) {
    if (engine::Text* name = _name.Get()) name->SetText(args.PlayerName);
}

void PlayerIngameNameFlagShower::OnGameplayEnter() {
    const int32_t flagIndex = _queryService->Query<UserFlagDataResponse>(UserFlagDataRequest{}).FlagIndex;
    // The flag is set before the label is activated, so the label does not come up with the
    // picture from an earlier entry.
    if (FlagImage* flag = _flag.Get()) flag->SetFlag(_flagSO->Get(flagIndex));
    engine::GameObject* label = _label.Get();
    if (!label) return;
    label->SetActive(true);
    // Placed as part of the entry itself, since the position may be left over from the last time
    // the label was shown. A label without an anchor stays where it is.
    if (auto* anchor = label->GetComponent<engine::ScreenAnchor>()) anchor->Place();
}

void PlayerIngameNameFlagShower::OnGameplayExit() {
    if (engine::GameObject* label = _label.Get()) label->SetActive(false);
}

}  // namespace game
