#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class Text;
}

namespace game {

class IEventAggregator;
class IQueryService;
struct CurrencyChangedArgs;

// Drives wallet labels: at start they show the ticket balance, and at every balance change they
// count from the old balance to the new one over 1 s (a change of 0 shows it at once).
class WalletUIManager final : public engine::Component {
public:
    static constexpr float COUNT_SECONDS = 1.0f;
    static constexpr const char* TICKET_CURRENCY_ID = "1";

    explicit WalletUIManager(std::vector<engine::Handle<engine::Text>> currencyTexts)
        : _currencyTexts(std::move(currencyTexts)) {}

    void Construct(IEventAggregator& eventAggregator, IQueryService& queryService);

    void OnCreate() override;
    void Start() override;

private:
    void OnCurrencyChanged(const CurrencyChangedArgs& args);

    std::vector<engine::Handle<engine::Text>> _currencyTexts;
    IEventAggregator* _eventAggregator = nullptr;
    IQueryService* _queryService = nullptr;
    engine::Subscription _currencyChanged;  // from creation on, for the label's whole life
};

}  // namespace game
