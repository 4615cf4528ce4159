/*
 * Gets balances from two sources: a query in Start gives the first number, and change events give
 * each later one, which is handed to CountLabel for every label. Construct has to run before
 * OnCreate, which already uses the event bus.
 */
#include "game/Wallet/UI/WalletUIManager.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/CurrencyQueries.h"
#include "game/Wallet/CountLabel.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>
#include <string>

namespace game {

void WalletUIManager::Construct(IEventAggregator& eventAggregator, IQueryService& queryService) {
    _eventAggregator = &eventAggregator;
    _queryService = &queryService;
}

void WalletUIManager::OnCreate() {
    _currencyChanged = _eventAggregator->Subscribe<CurrencyChangedEvent, &WalletUIManager::OnCurrencyChanged>(*this);
}

void WalletUIManager::Start() {
    const GetCurrencyAmountResponse balance = _queryService->Query<GetCurrencyAmountResponse>(
        GetCurrencyAmountRequest{.CurrencyId = TICKET_CURRENCY_ID});
    for (const engine::Handle<engine::Text>& label : _currencyTexts) {
        if (engine::Text* text = label.Get()) text->SetText(std::to_string(balance.Amount));
    }
}

void WalletUIManager::OnCurrencyChanged(const CurrencyChangedArgs& args) {
    // The event carries no old balance, so it is worked back: a new amount of 150 after a change
    // of 50 counts from 100. The subtraction runs in 64 bits because the difference of two int32
    // values can leave the int32 range; the clamp brings it back.
    const int64_t previous = int64_t{args.NewAmount} - int64_t{args.ChangeAmount};
    const auto from = static_cast<int32_t>(
        std::clamp<int64_t>(previous, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    for (const engine::Handle<engine::Text>& label : _currencyTexts) {
        CountLabel(label, from, args.NewAmount, COUNT_SECONDS);
    }
}

}  // namespace game
