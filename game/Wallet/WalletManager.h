#pragma once

#include "game/Query/InGame/CurrencyQueries.h"
#include "game/SharedTypes/CostData.h"

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

#include <vector>

namespace engine {
class Scheduler;
}

namespace game {

class IEventAggregator;
class IQueryService;
class MigrationHandler;
class Wallet;
struct CurrencyAddedArgs;
struct CurrencyRemovedArgs;

// Connects the wallet to the buses: credits and debits come in as events, the balance, the
// currency names and whether a price is covered go out as query answers.
//
// At creation it listens and answers at once, then waits (testing once per frame) until no
// migration of older data runs, and loads the saved wallet or starts one. After a load, every
// known currency that the saved map lacks is started at its default amount and saved, so an
// unreadable file does not drop every later credit. Start-up awaits WaitUntilReady before the
// first credit or spend is published.
class WalletManager final : public engine::Component {
public:
    // currencyDatas: the currencies the game knows; only each entry's Currency is used.
    WalletManager(engine::Handle<Wallet> wallet, std::vector<CostData> currencyDatas)
        : _wallet(wallet), _currencyDatas(std::move(currencyDatas)) {}

    void Construct(IEventAggregator& eventAggregator, IQueryService& queryService, MigrationHandler& migration,
                   engine::Scheduler& scheduler);

    void OnCreate() override;
    void OnDestroy() override;

    // Loaded or started, with every known currency in the map.
    bool IsReady() const { return _isReady; }
    engine::Task<void> WaitUntilReady();

    CanRemoveCurrencyResponse CanRemoveCurrency(const CanRemoveCurrencyRequest& request);
    GetCurrencyNameResponse GetCurrencyName(const GetCurrencyNameRequest& request);
    GetCurrencyAmountResponse GetCurrencyAmount(const GetCurrencyAmountRequest& request);

private:
    engine::Task<void> Prepare();
    void InitializeCurrencies();
    void OnCurrencyAdded(const CurrencyAddedArgs& args);
    void OnCurrencyRemoved(const CurrencyRemovedArgs& args);

    engine::Handle<Wallet> _wallet;
    std::vector<CostData> _currencyDatas;
    IEventAggregator* _eventAggregator = nullptr;
    IQueryService* _queryService = nullptr;
    MigrationHandler* _migration = nullptr;
    engine::Scheduler* _scheduler = nullptr;
    engine::Subscription _currencyAdded;
    engine::Subscription _currencyRemoved;
    bool _isReady = false;
};

}  // namespace game
