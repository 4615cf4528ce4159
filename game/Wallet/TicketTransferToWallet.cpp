/*
 * Pays by publishing a credit event instead of calling the wallet. The amount is read once, before
 * the credit, so the payment and the label's countdown use the same number.
 */
#include "game/Wallet/TicketTransferToWallet.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Wallet/CountLabel.h"

#include "engine/scene/GameObject.h"

namespace game {

void TicketTransferToWallet::Execute() {
    for (const engine::Handle<engine::GameObject>& object : _ticketObjects) {
        // Objects that are already gone are skipped.
        if (object) object->SetActive(true);
    }
    const int32_t amount = _ticketAmount();
    _eventAggregator->Publish<CurrencyAddedEvent>({.Cost = CostData{.Currency = _currencyData, .Cost = amount}});
    CountLabel(_rewardTicketText, amount, 0, COUNT_SECONDS);
    CompleteCommand();
}

}  // namespace game
