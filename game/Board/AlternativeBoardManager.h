#pragma once

#include "game/SharedTypes/CostData.h"

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

class BoardManager;
class IEventAggregator;
class IQueryService;
namespace Board::Events {
struct AlternateBoardShowroomStatusArgs;
struct AlternateBoardStatusChangeArgs;
struct AlternateBoardTryBuyArgs;
}  // namespace Board::Events

// The alternate board: shows it in its showroom, switches it in place of the normal board and
// sells it for tickets through the wallet's query and events. Listens from creation to
// destruction.
class AlternativeBoardManager final : public engine::Component {
public:
    struct Settings {
        engine::Handle<engine::GameObject> boardParent;           // holds the normal board
        engine::Handle<engine::GameObject> alternateBoardParent;  // holds the alternate board
        engine::Handle<engine::GameObject> ingameParent;          // the in-game objects
        engine::Handle<engine::GameObject> alternateBoardShowroomParent;
        engine::Handle<engine::GameObject> alternateBoard;  // carries its own BoardScorePointsContainer
        engine::Handle<BoardManager> boardManager;
        CostData costData;  // the price in tickets
    };

    explicit AlternativeBoardManager(Settings settings) : _settings(std::move(settings)) {}

    // Both must outlive the component.
    void Construct(IEventAggregator& eventAggregator, IQueryService& queryService);

    void OnCreate() override;

    // The showroom replaces the in-game objects while Status is true.
    void AlternateBoardShowroomStatusChange(const Board::Events::AlternateBoardShowroomStatusArgs& args);
    // The alternate board is shown, and aimed at, exactly when it is switched on and bought and
    // the current board is not a bonus board.
    void AlternateBoardStatusChange(const Board::Events::AlternateBoardStatusChangeArgs& args);
    // Debits the price when the wallet covers it, then announces the purchase and switches the
    // board on. A board already bought is switched on again without a debit.
    void OnAlternateBoardTryBuy(const Board::Events::AlternateBoardTryBuyArgs& args);

private:
    void AnnouncePurchase();

    Settings _settings;
    IEventAggregator* _eventAggregator = nullptr;
    IQueryService* _queryService = nullptr;
    std::vector<engine::Subscription> _subscriptions;  // from creation to destruction
};

}  // namespace game
