#pragma once

#include "game/CommandSystem/CommandStep.h"
#include "game/SharedTypes/CurrencyDataSO.h"

#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class IEventAggregator;

// The level-end step that pays the level's tickets into the wallet: it shows its ticket objects,
// credits the amount that stands when it runs (so it goes after the ticket multiplier), counts
// its label down to 0 over 1 s and completes at once, without waiting for the count.
class TicketTransferToWallet final : public CommandStep {
public:
    static constexpr float COUNT_SECONDS = 1.0f;

    // ticketAmount reads the level-end holder's TicketAmount when the step runs; it is not changed.
    TicketTransferToWallet(std::vector<engine::Handle<engine::GameObject>> ticketObjects,
                           std::function<int32_t()> ticketAmount, const CurrencyDataSO& currencyData,
                           engine::Handle<engine::Text> rewardTicketText)
        : _ticketObjects(std::move(ticketObjects)),
          _ticketAmount(std::move(ticketAmount)),
          _currencyData(&currencyData),
          _rewardTicketText(rewardTicketText) {}

    void Construct(IEventAggregator& eventAggregator) { _eventAggregator = &eventAggregator; }

    void Execute() override;

private:
    std::vector<engine::Handle<engine::GameObject>> _ticketObjects;
    std::function<int32_t()> _ticketAmount;
    const CurrencyDataSO* _currencyData;
    engine::Handle<engine::Text> _rewardTicketText;
    IEventAggregator* _eventAggregator = nullptr;
};

}  // namespace game
