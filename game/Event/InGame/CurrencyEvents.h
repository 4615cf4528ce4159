#pragma once

#include "game/Event/BaseEvent.h"
#include "game/SharedTypes/CostData.h"

#include <cstdint>
#include <string>

// Credits and debits of the wallet, and its announcement of every balance change.
namespace game {

struct CurrencyAddedArgs {
    CostData Cost;  // the currency and the amount to credit
};
class CurrencyAddedEvent final : public BaseEvent<CurrencyAddedArgs> {};

// The publisher has first asked CanRemoveCurrencyRequest whether the balance covers it.
struct CurrencyRemovedArgs {
    CostData Cost;         // the currency and the amount to debit
    bool Success = false;  // always false; nobody reads it
};
class CurrencyRemovedEvent final : public BaseEvent<CurrencyRemovedArgs> {};

struct CurrencyChangedArgs {
    std::string CurrencyId;
    int32_t NewAmount = 0;     // the balance after the change
    int32_t ChangeAmount = 0;  // signed; 0 when a balance is loaded or first set up
};
class CurrencyChangedEvent final : public BaseEvent<CurrencyChangedArgs> {};

}  // namespace game
