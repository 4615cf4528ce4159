#pragma once

#include "game/Query/QueryTypeName.h"
#include "game/SharedTypes/CostData.h"

#include <cstdint>
#include <string>
#include <string_view>

// Balances and names of the wallet's currencies.
namespace game {

struct CanRemoveCurrencyRequest {
    static constexpr std::string_view TYPE_NAME = "CanRemoveCurrencyRequest";
    CostData Cost;
};
struct CanRemoveCurrencyResponse {
    static constexpr std::string_view TYPE_NAME = "CanRemoveCurrencyResponse";
    bool CanRemove = false;  // the wallet holds at least that amount of that currency
};

struct GetCurrencyAmountRequest {
    static constexpr std::string_view TYPE_NAME = "GetCurrencyAmountRequest";
    std::string CurrencyId;
};
struct GetCurrencyAmountResponse {
    static constexpr std::string_view TYPE_NAME = "GetCurrencyAmountResponse";
    int32_t Amount = 0;
};

struct GetCurrencyNameRequest {
    static constexpr std::string_view TYPE_NAME = "GetCurrencyNameRequest";
    std::string CurrencyId;
};
struct GetCurrencyNameResponse {
    static constexpr std::string_view TYPE_NAME = "GetCurrencyNameResponse";
    std::string CurrencyName;  // the name of the currency's asset
};

}  // namespace game
