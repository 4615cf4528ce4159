/*
 * Turns button clicks into flag change events and displays the flag that results. The picker keeps
 * no index of its own: after publishing, it asks the query service which flag is current, so the
 * new picture appears only if the change has been stored by the time Publish returns. Construct
 * must come before Start, which already runs that query.
 */
#include "game/IngameUtils/UI/FlagChangeHandler.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/LeagueSystem/FlagSO.h"
#include "game/LeagueSystem/UI/FlagImage.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/LeagueQueries.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

FlagChangeHandler::FlagChangeHandler(engine::Handle<engine::GameObject> flagChangeArea,
                                     engine::Handle<FlagImage> flagImage,
                                     std::vector<engine::Handle<engine::Button>> flagButtons)
    : _flagChangeArea(flagChangeArea), _flagImage(flagImage), _flagButtons(std::move(flagButtons)) {}

FlagChangeHandler::~FlagChangeHandler() = default;

void FlagChangeHandler::Construct(IEventAggregator& eventAggregator, const FlagSO& flagSO,
                                  IQueryService& queryService) {
    _eventAggregator = &eventAggregator;
    _flagSO = &flagSO;
    _queryService = &queryService;
}

void FlagChangeHandler::Start() {
    for (size_t i = 0; i < _flagButtons.size(); ++i) {
        engine::Button* button = _flagButtons[i].Get();
        // A missing button is skipped without renumbering the rest: if button 1 is gone, button 2
        // still publishes index 2.
        if (!button) continue;
        _presses.push_back(std::make_unique<FlagPress>(FlagPress{this, static_cast<int32_t>(i)}));
        // The delegate refers to the press object on the heap. Since _clicks is declared after
        // _presses, it is destroyed first, and the subscriptions go before the objects they call.
        _clicks.push_back(
            button->OnClick().Subscribe(engine::Delegate<void()>::Bind<&FlagPress::OnClick>(*_presses.back())));
    }
    SetCurrentFlag();
}

void FlagChangeHandler::OnFlagPressed(int32_t flagIndex) {
    _eventAggregator->Publish<UserFlagDataChangedEvent>({.FlagIndex = flagIndex});
    if (engine::GameObject* area = _flagChangeArea.Get()) area->SetActive(false);
    SetCurrentFlag();
}

void FlagChangeHandler::SetCurrentFlag() {
    const int32_t flagIndex = _queryService->Query<UserFlagDataResponse>(UserFlagDataRequest{}).FlagIndex;
    if (FlagImage* image = _flagImage.Get()) image->SetFlag(_flagSO->Get(flagIndex));
}

}  // namespace game
