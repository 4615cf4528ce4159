#pragma once

#include "game/UI/BaseButton.h"

namespace game {

class IEventAggregator;

// The button that opens the shop: publishes ShopOpenEvent {IsOpen true}.
class ShopOpener final : public BaseButton {
public:
    void Construct(IEventAggregator& eventAggregator) { _eventAggregator = &eventAggregator; }
    void OnClick() override { OpenShop(); }
    void OpenShop();

private:
    IEventAggregator* _eventAggregator = nullptr;
};

}  // namespace game
