#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

class IEventAggregator;
struct ShopOpenEventArgs;

// Shows objectsToEnable and hides objectsToDisable while the shop is open, and the reverse when
// it closes. Listens only while enabled, so it stands on an object that stays active.
class ShopOpenListenerObjects final : public engine::Component {
public:
    ShopOpenListenerObjects(std::vector<engine::Handle<engine::GameObject>> objectsToEnable,
                            std::vector<engine::Handle<engine::GameObject>> objectsToDisable)
        : objectsToEnable(std::move(objectsToEnable)), objectsToDisable(std::move(objectsToDisable)) {}

    void Construct(IEventAggregator& eventAggregator) { _eventAggregator = &eventAggregator; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShopOpen(const ShopOpenEventArgs& args);

    std::vector<engine::Handle<engine::GameObject>> objectsToEnable;
    std::vector<engine::Handle<engine::GameObject>> objectsToDisable;
    IEventAggregator* _eventAggregator = nullptr;
    engine::Subscription _shopOpen;  // while enabled
};

}  // namespace game
