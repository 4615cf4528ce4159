#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

#include <string>
#include <utility>

namespace game {

class IEventAggregator;

// Tags a button for analytics: every click of the engine::Button on the same object publishes
// ButtonClickEvent with the button's name. Without a button it does nothing. A tracked button
// is one line in its scene builder:
//   buttonObject.AddComponent<ButtonEventor>("claim");
class ButtonEventor final : public engine::Component {
public:
    explicit ButtonEventor(std::string buttonName) : buttonName(std::move(buttonName)) {}

    void Construct(IEventAggregator& eventAggregator) { _eventAggregator = &eventAggregator; }
    void OnCreate() override;

    void OnClick();

    std::string buttonName;

private:
    IEventAggregator* _eventAggregator = nullptr;
    engine::Subscription _click;  // for the component's whole life
};

}  // namespace game
