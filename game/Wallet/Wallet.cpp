/*
 * Keeps the balances in a map and passes each start, credit and debit through SetBalance, which
 * writes the map and publishes the change; the caller then saves the whole map. Loading goes
 * another way: it replaces the map first and then publishes each entry itself. Both buses must be
 * set through Construct before any of this runs.
 */
#include "game/Wallet/Wallet.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Save/ISaveSystem.h"
#include "game/Wallet/WalletSaveData.h"

#include "engine/platform/Log.h"
#include "engine/tasks/Detach.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace game {
namespace {

// Adds in 64 bits, since signed int32 overflow is undefined, and then clamps: 2147483600 + 100
// gives 2147483647.
int32_t SaturatingSum(int32_t balance, int32_t amount) {
    const int64_t sum = int64_t{balance} + int64_t{amount};
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A negative amount would turn a credit into a debit and back.
bool RefuseNegative(const CostData& cost, const char* what) {
    if (cost.Cost >= 0) return false;
    engine::Log::Warning(
        fmt::format("Currency {} {} of {} refused: the amount is negative", cost.CurrencyId(), what, cost.Cost));
    return true;
}

}  // namespace

void Wallet::Construct(IEventAggregator& eventAggregator, ISaveSystem& saveSystem) {
    _eventAggregator = &eventAggregator;
    _saveSystem = &saveSystem;
}

void Wallet::InitializeCurrency(const CurrencyDataSO& currency) {
    if (_currencies.contains(currency.CurrencyId)) return;
    // A negative default starts at 0. The announced change is 0 because a starting balance is not
    // a credit.
    SetBalance(currency.CurrencyId, std::max(currency.DefaultAmount(), 0), 0);
    SaveWallet();
}

void Wallet::AddCurrency(const CostData& cost) {
    const std::string& id = cost.CurrencyId();
    auto found = _currencies.find(id);
    if (found == _currencies.end()) {
        engine::Log::Warning("Currency " + id + " not initialized!");
        return;
    }
    if (RefuseNegative(cost, "credit")) return;
    const int32_t balance = SaturatingSum(found->second, cost.Cost);
    // Announces what was really added, not what was asked: 100 onto 2147483600 reports 47. The
    // difference is computed before SetBalance overwrites the entry that found points to.
    SetBalance(id, balance, balance - found->second);
    SaveWallet();
    engine::Log::Info(fmt::format("Currency {0} added {1} to {2}", id, cost.Cost, balance));
}

void Wallet::RemoveCurrency(const CostData& cost) {
    // Tested first so that a negative amount leaves a warning; CanRemoveCurrency would turn it
    // down silently.
    if (RefuseNegative(cost, "debit")) return;
    if (!CanRemoveCurrency(cost)) return;
    const std::string& id = cost.CurrencyId();
    // The check above guarantees that the id exists, so at() cannot throw, and that the result is
    // not negative: 120 less 50 leaves 70, announced as -50.
    SetBalance(id, _currencies.at(id) - cost.Cost, -cost.Cost);
    SaveWallet();
}

bool Wallet::CanRemoveCurrency(const CostData& cost) const {
    auto found = _currencies.find(cost.CurrencyId());
    return found != _currencies.end() && cost.Cost >= 0 && found->second >= cost.Cost;
}

int32_t Wallet::GetCurrencyAmount(const std::string& currencyId) const {
    // Looks up with find, because operator[] would add an entry for an unknown id.
    auto found = _currencies.find(currencyId);
    return found == _currencies.end() ? 0 : found->second;
}

bool Wallet::HasSave() const { return _saveSystem->HasSave<WalletSaveData>(); }

engine::Task<void> Wallet::LoadWallet() {
    engine::Task<std::shared_ptr<WalletSaveData>> load = _saveSystem->Load<WalletSaveData>();
    std::shared_ptr<WalletSaveData> record = co_await std::move(load);
    _currencies = record->Currencies;
    bool corrected = false;
    // The balance is bound by reference, so the correction below lands in the map itself and is
    // what gets announced and saved.
    for (auto& [id, balance] : _currencies) {
        if (balance < 0) {
            engine::Log::Warning(fmt::format("Currency {} loaded with negative amount {}; raised to 0", id, balance));
            balance = 0;
            corrected = true;
        }
        engine::Log::Info(fmt::format("Currency {0} loaded with amount {1}", id, balance));
        _eventAggregator->Publish<CurrencyChangedEvent>({.CurrencyId = id, .NewAmount = balance, .ChangeAmount = 0});
    }
    // One save after the loop covers all the corrections.
    if (corrected) SaveWallet();
}

void Wallet::SaveWallet() {
    auto record = std::make_shared<WalletSaveData>();
    // The record gets its own copy of the map, so balances may change while the write is still
    // under way.
    record->Currencies = _currencies;
    const std::string firstId = _currencies.empty() ? std::string() : _currencies.begin()->first;
    engine::Log::Info(fmt::format("Saving currency: {0} {1}", _currencies.size(), firstId));
    engine::Detach(_saveSystem->Save(std::move(record)), "Saving the wallet");
}

void Wallet::SetBalance(const std::string& currencyId, int32_t balance, int32_t changeAmount) {
    // Adds the entry or overwrites it, and does so before publishing, so a listener that asks for
    // the balance during the event already gets the new one.
    _currencies[currencyId] = balance;
    _eventAggregator->Publish<CurrencyChangedEvent>(
        {.CurrencyId = currencyId, .NewAmount = balance, .ChangeAmount = changeAmount});
}

}  // namespace game
