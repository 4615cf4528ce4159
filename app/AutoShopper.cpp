/*
 * Runs one shop visit as a small state machine: open the shop, choose an item, buy it, close the
 * shop. Step does at most one press per call and returns, so the game can react before the next
 * call looks at the result. Progress is judged by the game's own state, such as the shop being
 * open or the item being owned, and not by a press having been made. A failure is kept and stops
 * further steps; the time limit ends a visit that gets stuck.
 */
#include "app/AutoShopper.h"

#include "game/Inventory/InventoryItemSO.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/CurrencyQueries.h"
#include "game/Query/Inventory/InventoryQueries.h"
#include "game/Scenes/SceneNames.h"
#include "game/Scopes/SceneLoader.h"
#include "game/Shop/UI/ShopItemUI.h"
#include "game/Shop/UI/ShopScene.h"
#include "game/Shop/UI/ShopTabButton.h"
#include "game/Shop/UI/ShopTabPage.h"
#include "game/Shop/UI/ShopUIManager.h"
#include "game/Snap/ScrollSnap.h"

#include "engine/input/ScriptedPointerSource.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>

namespace app {
namespace {

using game::Inventory::Queries::GetAllItemsRequest;
using game::Inventory::Queries::GetAllItemsResponse;
using game::Inventory::Queries::HasItemRequest;
using game::Inventory::Queries::HasItemResponse;

// Pauses a person makes between the shop's screens and presses.
constexpr uint64_t FRAMES_TO_LOOK = 30;
constexpr uint64_t FRAMES_AFTER_PRESS = 20;
constexpr uint64_t FRAMES_WHILE_EASING = 5;
// Counts taps on the item's cell alone; tab and page presses on the way there are limited by the
// visit's time.
constexpr int MAX_CELL_TAPS = 3;

game::IQueryService& Queries(engine::Engine& engine) {
    return engine.GetWorld().FindScene(game::FIRST_SCENE)->GetScope()->Resolve<game::IQueryService>();
}

}  // namespace

AutoShopper::AutoShopper(engine::Engine& engine, engine::ScriptedPointerSource& pointer,
                         std::function<void(const std::string&)> print)
    : _engine(&engine), _pointer(&pointer), _print(std::move(print)) {}

// A visit under way stays due until it closes. If the interval is 5, levels 5 and 10 are due and 0
// and 6 are not; _visitedAfterLevels keeps the same count from starting a second visit in one stay
// in the menu.
bool AutoShopper::IsDue(int levelsPlayed) const {
    if (_phase != Phase::Idle) return true;
    return levelsPlayed > 0 && levelsPlayed % SHOP_EVERY_LEVELS == 0 && _visitedAfterLevels != levelsPlayed;
}

bool AutoShopper::Connect() {
    engine::World& world = _engine->GetWorld();
    _uiScene = world.FindScene(game::SceneLoader::UI_SCENE);
    _shopScene = world.FindScene(game::SceneLoader::SHOP_SCENE);
    _shop = _shopScene ? _shopScene->FindComponent<game::ShopUIManager>() : nullptr;
    return _uiScene && _shop;
}

void AutoShopper::Step(int levelsPlayed, uint64_t frame) {
    if (HasFailed() || !IsDue(levelsPlayed)) return;
    // _shop marks a completed connection, so the scenes are looked up once. A missing shop is a
    // failure at once, with no retry.
    if (!_shop && !Connect()) {
        _failure = "the shop scene is missing";
        return;
    }
    if (_phase == Phase::Idle) {
        _phase = Phase::Opening;
        _visitStartFrame = frame;
    }
    // Tested ahead of the pause below, so a pending wait cannot delay the limit.
    if (frame - _visitStartFrame > MAX_VISIT_FRAMES) {
        _failure = fmt::format("the shop visit after level {} did not end within {} frames", levelsPlayed,
                               MAX_VISIT_FRAMES);
        return;
    }
    if (frame < _nextActionFrame) return;

    switch (_phase) {
        case Phase::Idle:
            break;
        case Phase::Opening:
            // The open state is checked before the press. A tap that had no effect is therefore
            // repeated after the pause, and a shop already open is not pressed again.
            if (_shop->IsOpen()) {
                _phase = Phase::Choosing;
                Wait(frame, FRAMES_TO_LOOK);
            } else if (Press(*_uiScene, game::SHOP_BUTTON, frame)) {
                Wait(frame, FRAMES_TO_LOOK);
            }
            break;
        case Phase::Choosing:
            Choose();
            // No affordable item is a normal outcome: it is printed and the visit goes straight to
            // closing.
            if (!_target) {
                _print(fmt::format("shop: nothing affordable | wallet {}", Balance()));
                _phase = Phase::Closing;
            } else {
                _phase = Phase::Buying;
                _cellTaps = 0;
            }
            break;
        case Phase::Buying:
            // Ownership is tested before the number of taps, so the last permitted tap can still
            // succeed: after the third tap one more look decides between bought and failed.
            if (Queries(*_engine).Query<HasItemResponse>(HasItemRequest{.ItemId = _target->ItemId()}).HasItem) {
                _print(fmt::format("shop: bought {} for {} | wallet {}", _target->ItemId(), _target->Cost().Cost,
                                   Balance()));
                _phase = Phase::Closing;
                Wait(frame, FRAMES_TO_LOOK);
            } else if (_cellTaps >= MAX_CELL_TAPS) {
                _failure = fmt::format("the shop did not sell {} after {} taps on its cell", _target->ItemId(),
                                       _cellTaps);
            } else {
                MoveTowardTarget(frame);
            }
            break;
        case Phase::Closing:
            if (!_shop->IsOpen()) {
                _phase = Phase::Idle;
                // Recorded only once the shop is seen closed. From here IsDue turns false and the
                // menu's other actions resume.
                _visitedAfterLevels = levelsPlayed;
                _target = nullptr;
            } else if (Press(*_shopScene, game::SHOP_CLOSE_BUTTON, frame)) {
                Wait(frame, FRAMES_TO_LOOK);
            }
            break;
    }
}

// Takes the first match in the order of the answer, not the cheapest: still locked, sold for
// currency, and costing no more than the balance. A price equal to the balance is accepted.
// _target stays null when nothing matches.
void AutoShopper::Choose() {
    _target = nullptr;
    const int32_t balance = Balance();
    const auto answer = Queries(*_engine).Query<GetAllItemsResponse>(GetAllItemsRequest{});
    for (const auto& info : answer.Items) {
        if (!info.Item || !info.IsLocked || info.Item->PurchaseType() != game::PurchaseType::Currency) continue;
        if (info.Item->Cost().Cost > balance) continue;
        _target = info.Item;
        return;
    }
}

// Takes one step toward the item per call, in a fixed order: show its tab, let the scrolling
// settle, bring up its page, tap its cell. The position is worked out afresh on each call, so a
// press without effect is simply made again.
void AutoShopper::MoveTowardTarget(uint64_t frame) {
    game::ShopItemUI* cell = nullptr;
    for (game::ShopItemUI* candidate : _shopScene->FindComponents<game::ShopItemUI>())
        if (candidate->ItemData() == _target) cell = candidate;
    game::ShopTabButton* tab = nullptr;
    for (game::ShopTabButton* candidate : _shopScene->FindComponents<game::ShopTabButton>()) {
        const game::ShopTabPage* page = candidate->ShopTabPage();
        if (!page || !cell) continue;
        const auto& cells = page->ItemUIs();
        // The tab is found through the page that lists the cell, since the item itself does not
        // say where it is shown.
        if (std::find(cells.begin(), cells.end(), engine::Handle<game::ShopItemUI>(cell)) != cells.end())
            tab = candidate;
    }
    if (!cell || !tab) {
        _failure = fmt::format("no cell of the shop shows {}", _target->ItemId());
        return;
    }
    // A press that cannot be made sets no pause, and the next frame tries again.
    if (!tab->ShopTabPage()->GetGameObject().ActiveSelf()) {
        if (Press(*_shopScene, tab->GetGameObject().Name(), frame)) Wait(frame, FRAMES_AFTER_PRESS);
        return;
    }
    game::ScrollSnap* snap = _shopScene->FindComponent<game::ScrollSnap>();
    // While the pages are moving, a tap could land on a place the cell has already left, so the
    // position is read only at rest.
    if (snap && (snap->IsEasing() || snap->IsDragging())) {
        Wait(frame, FRAMES_WHILE_EASING);
        return;
    }
    // The cell's page is its parent.
    const auto& pages = tab->ShopTabPage()->Pages();
    const engine::GameObject* parent = cell->GetGameObject().Parent();
    const auto onPage = std::find_if(pages.begin(), pages.end(),
                                     [parent](const auto& page) { return page && &page->GetGameObject() == parent; });
    const int32_t page = static_cast<int32_t>(onPage - pages.begin());
    // With page 0 in view and the cell on page 2 the next button is used; with page 3 in view, the
    // previous one. Without a ScrollSnap the cell is tapped directly.
    if (snap && snap->SnappedIndex() != page) {
        const char* button = snap->SnappedIndex() < page ? game::SHOP_NEXT_BUTTON : game::SHOP_PREVIOUS_BUTTON;
        if (Press(*_shopScene, button, frame)) Wait(frame, FRAMES_AFTER_PRESS);
        return;
    }
    const auto* rect = cell->GetGameObject().GetComponent<engine::RectTransform>();
    _pointer->Tap(frame, rect->ScreenRect().Center());
    // Counted when the tap is queued; whether it bought the item shows in the Buying phase of a
    // later call.
    ++_cellTaps;
    Wait(frame, FRAMES_AFTER_PRESS);
}

// Goes on past buttons of the same name that cannot act or have no rectangle. True means that a
// tap was queued, not that the game has responded.
bool AutoShopper::Press(engine::Scene& scene, const std::string& name, uint64_t frame) {
    for (engine::Button* button : scene.FindComponents<engine::Button>(false)) {
        if (button->GetGameObject().Name() != name || !button->CanAct()) continue;
        auto* rect = button->GetGameObject().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        _pointer->Tap(frame, rect->ScreenRect().Center());
        return true;
    }
    return false;
}

// Queried anew on each call, so the amount printed after a purchase is not the one the choice was
// based on.
int32_t AutoShopper::Balance() const {
    return Queries(*_engine)
        .Query<game::GetCurrencyAmountResponse>(game::GetCurrencyAmountRequest{.CurrencyId = "1"})
        .Amount;
}

}  // namespace app
