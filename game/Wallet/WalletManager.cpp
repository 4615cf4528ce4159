/*
 * Forwards currency events and queries to the wallet and runs its start-up as a coroutine. Prepare
 * waits for the migration, loads a save if there is one, fills in the currencies that are lacking
 * and only then sets the ready flag, which WaitUntilReady polls. Names are answered from the list
 * of known currencies, amounts and price checks from the wallet's map.
 */
#include "game/Wallet/WalletManager.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Migration/MigrationHandler.h"
#include "game/Query/IQueryService.h"
#include "game/Wallet/Wallet.h"

#include "engine/tasks/Scheduler.h"

namespace game {

void WalletManager::Construct(IEventAggregator& eventAggregator, IQueryService& queryService,
                              MigrationHandler& migration, engine::Scheduler& scheduler) {
    _eventAggregator = &eventAggregator;
    _queryService = &queryService;
    _migration = &migration;
    _scheduler = &scheduler;
}

void WalletManager::OnCreate() {
    _currencyAdded = _eventAggregator->Subscribe<CurrencyAddedEvent, &WalletManager::OnCurrencyAdded>(*this);
    _currencyRemoved = _eventAggregator->Subscribe<CurrencyRemovedEvent, &WalletManager::OnCurrencyRemoved>(*this);
    // The handlers are registered before the routine starts, so queries are answered during the
    // load too; while the map lacks a currency, its amount is 0 and no price in it is covered.
    _queryService->RegisterHandler<&WalletManager::CanRemoveCurrency>(*this);
    _queryService->RegisterHandler<&WalletManager::GetCurrencyName>(*this);
    _queryService->RegisterHandler<&WalletManager::GetCurrencyAmount>(*this);
    StartRoutine(Prepare(), "Preparing the wallet");
}

void WalletManager::OnDestroy() {
    // The handlers are bound to this object and must not outlive it, so each registration in
    // OnCreate needs its counterpart here.
    _queryService->UnregisterHandler<&WalletManager::CanRemoveCurrency>(*this);
    _queryService->UnregisterHandler<&WalletManager::GetCurrencyName>(*this);
    _queryService->UnregisterHandler<&WalletManager::GetCurrencyAmount>(*this);
}

engine::Task<void> WalletManager::WaitUntilReady() {
    // The condition reads the flag through this, so the manager has to outlive the wait.
    auto ready = [this] { return _isReady; };
    co_await _scheduler->WaitUntil(ready);
}

engine::Task<void> WalletManager::Prepare() {
    MigrationHandler* migration = _migration;
    auto migrationDone = [migration] { return !migration->isMigrating; };
    co_await _scheduler->WaitUntil(migrationDone);
    if (_wallet->HasSave()) {
        engine::Task<void> load = _wallet->LoadWallet();
        co_await std::move(load);
    }
    // Has to follow the load, which replaces the whole map and would discard currencies started
    // earlier. Loaded balances stay, since InitializeCurrency leaves existing ids alone.
    InitializeCurrencies();
    // Set last, so whoever waits finds the known currencies in the map.
    _isReady = true;
}

void WalletManager::InitializeCurrencies() {
    for (const CostData& entry : _currencyDatas) {
        // Entries without a currency are skipped.
        if (entry.Currency) _wallet->InitializeCurrency(*entry.Currency);
    }
}

void WalletManager::OnCurrencyAdded(const CurrencyAddedArgs& args) { _wallet->AddCurrency(args.Cost); }

void WalletManager::OnCurrencyRemoved(const CurrencyRemovedArgs& args) { _wallet->RemoveCurrency(args.Cost); }

CanRemoveCurrencyResponse WalletManager::CanRemoveCurrency(const CanRemoveCurrencyRequest& request) {
    return {.CanRemove = _wallet->CanRemoveCurrency(request.Cost)};
}

GetCurrencyNameResponse WalletManager::GetCurrencyName(const GetCurrencyNameRequest& request) {
    // Searches the known currencies, not the wallet, so an id that exists only in the save still
    // has an amount but gets the placeholder name. The first match wins.
    for (const CostData& entry : _currencyDatas) {
        if (entry.Currency && entry.Currency->CurrencyId == request.CurrencyId)
            return {.CurrencyName = entry.Currency->Name};
    }
    return {.CurrencyName = "invalid_currency"};
}

GetCurrencyAmountResponse WalletManager::GetCurrencyAmount(const GetCurrencyAmountRequest& request) {
    return {.Amount = _wallet->GetCurrencyAmount(request.CurrencyId)};
}

}  // namespace game
