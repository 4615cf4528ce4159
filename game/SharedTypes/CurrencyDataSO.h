#pragma once

#include <cstdint>
#include <string>

namespace game {

// The data asset of one currency.
struct CurrencyDataSO {
    std::string CurrencyId;     // "1" for tickets
    std::string Name;           // the asset's name, the currency's name: "Ticket"
    int32_t defaultAmount = 0;  // the balance a new wallet starts the currency with

    int32_t DefaultAmount() const { return defaultAmount; }
};

}  // namespace game
