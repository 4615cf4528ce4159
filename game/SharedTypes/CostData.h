#pragma once

#include "game/SharedTypes/CurrencyDataSO.h"

#include <cstdint>
#include <string>

namespace game {

// An amount of one currency: a price, a reward or a credit.
struct CostData {
    const CurrencyDataSO* Currency = nullptr;  // the currency's asset, owned by the data assets
    int32_t Cost = 0;

    // The currency's id; empty without a currency.
    const std::string& CurrencyId() const {
        static const std::string NONE;
        return Currency ? Currency->CurrencyId : NONE;
    }
};

}  // namespace game
