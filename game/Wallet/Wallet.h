#pragma once

#include "game/SharedTypes/CostData.h"

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <map>
#include <string>

namespace game {

class IEventAggregator;
class ISaveSystem;

// The balances of the currencies under their ids, their rules and their persistence. Every
// change is announced with CurrencyChangedEvent, then saved. Only WalletManager calls it.
//
// A balance never goes below 0 nor above the int32 limit: sums saturate. A credit or debit of a
// negative amount is refused with a warning. Main thread only.
class Wallet final : public engine::Component {
public:
    void Construct(IEventAggregator& eventAggregator, ISaveSystem& saveSystem);

    // Adds the currency at its default amount, announced and saved, unless the map has it.
    void InitializeCurrency(const CurrencyDataSO& currency);
    // Dropped with the warning "Currency <id> not initialized!" for an id the map lacks.
    void AddCurrency(const CostData& cost);
    // Nothing happens unless CanRemoveCurrency.
    void RemoveCurrency(const CostData& cost);
    // The map holds the id and the balance covers a non-negative amount.
    bool CanRemoveCurrency(const CostData& cost) const;
    // 0 for an id the map lacks.
    int32_t GetCurrencyAmount(const std::string& currencyId) const;

    bool HasSave() const;
    // Replaces the map with the saved one and announces each entry, in map order. A negative
    // balance read from the file is raised to 0 with a warning and saved.
    engine::Task<void> LoadWallet();
    // Starts the write and does not wait for it; writes of the record never overlap.
    void SaveWallet();

    const std::map<std::string, int32_t>& Currencies() const { return _currencies; }

private:
    void SetBalance(const std::string& currencyId, int32_t balance, int32_t changeAmount);

    std::map<std::string, int32_t> _currencies;
    IEventAggregator* _eventAggregator = nullptr;
    ISaveSystem* _saveSystem = nullptr;
};

}  // namespace game
