#pragma once

#include <string>

namespace game {

// The data asset of one currency.
struct CurrencyDataSO {
    std::string CurrencyId;  // "1" for tickets
    std::string Name;        // the asset's name, the currency's name: "Ticket"
};

}  // namespace game
