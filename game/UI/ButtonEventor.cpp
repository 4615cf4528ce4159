/*
 * Looks up the button beside it once, at creation, and turns its clicks into events through the
 * aggregator that Construct stored.
 */
#include "game/UI/ButtonEventor.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/AnalyticsEvents.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void ButtonEventor::OnCreate() {
    if (engine::Button* button = GetGameObject().GetComponent<engine::Button>())
        _click = button->OnClick().Subscribe(engine::Delegate<void()>::Bind<&ButtonEventor::OnClick>(*this));
}

// The event carries buttonName as it stands at the click.
void ButtonEventor::OnClick() { _eventAggregator->Publish<ButtonClickEvent>({.buttonName = buttonName}); }

}  // namespace game
