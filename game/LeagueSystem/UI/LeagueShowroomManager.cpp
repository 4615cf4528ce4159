/*
 * Redraws the menu's league board by fetching the current record through the rank system, so the
 * update event serves only as a signal and its payload goes unread. Construct must run before
 * Start, because Start subscribes and draws through the stored pointers without checking them. A
 * redraw fills the title and the player's widget, then the top rows, then the window, and the row
 * holding the player's order also pulls the player's widget onto itself.
 */
#include "game/LeagueSystem/UI/LeagueShowroomManager.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/LeagueSystem/FlagSO.h"
#include "game/LeagueSystem/RankDataManager.h"
#include "game/LeagueSystem/RankSystem.h"
#include "game/LeagueSystem/RankingData.h"
#include "game/LeagueSystem/UI/PlayerRankUIObject.h"
#include "game/LeagueSystem/UI/RankUIObject.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

void LeagueShowroomManager::Construct(RankSystem& rankSystem, const FlagSO& flagSO, IEventAggregator& eventAggregator) {
    _rankSystem = &rankSystem;
    _flagSO = &flagSO;
    _eventAggregator = &eventAggregator;
}

void LeagueShowroomManager::Start() {
    _rankUpdate = _eventAggregator->Subscribe<RankUpdateEvent, &LeagueShowroomManager::OnRankUpdate>(*this);
    UpdateShowroom();
}

void LeagueShowroomManager::OnDestroy() { _rankUpdate.Reset(); }

void LeagueShowroomManager::OnRankUpdate(const RankUpdateArgs&) { UpdateShowroom(); }

void LeagueShowroomManager::UpdateLeagueTitle(const std::string& name) {
    if (engine::Text* title = _parts.leagueTitle.Get()) title->SetText(name);
}

// With 20 rows, order 10 gives min(7, 13) = 7, so rows 7 to 13 show and the player is fourth;
// order 18 gives min(15, 13) = 13. A board of 5 rows yields -2, which is clamped to 0.
int32_t LeagueShowroomManager::WindowStart(int32_t rows, int32_t playerOrder) {
    const auto window = static_cast<int32_t>(WINDOW_COUNT);
    int32_t start = rows - window;
    if (playerOrder >= static_cast<int32_t>(TOP_COUNT)) start = std::min(playerOrder - 3, rows - window);
    return std::max(0, start);
}

void LeagueShowroomManager::FillAndMark(RankUIObject* widget, const RankingData& data, size_t row) {
    if (!widget) return;
    const RankItem& item = data.RankItems[row];
    widget->SetRankUIObject(item, _flagSO->Get(item.flag));
    widget->GetGameObject().SetActive(true);
    // Top rows are filled before window rows, so the later position wins when the player has two.
    // With 8 rows and order 2 the window starts at 1, and the player's widget ends on window
    // widget 1.
    if (item.order != data.PlayerOrder) return;
    PlayerRankUIObject* player = _parts.playerRankObject.Get();
    auto* slot = widget->GetGameObject().GetComponent<engine::RectTransform>();
    auto* playerRect = player ? player->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (slot && playerRect) playerRect->SetPosition(slot->Position());
}

void LeagueShowroomManager::UpdateShowroom() {
    RankDataManager* manager = _rankSystem->DataManager();
    const RankingData* data = manager ? manager->RankData() : nullptr;
    if (!data) return;
    const auto rows = static_cast<int32_t>(data->RankItems.size());
    const int32_t player = data->PlayerOrder;
    if (engine::Text* title = _parts.leagueTitle.Get()) title->SetText(data->CurrentLeagueLabel());
    // An order outside the board must not index RankItems; the player's widget then keeps its last
    // content.
    if (PlayerRankUIObject* widget = _parts.playerRankObject.Get(); widget && player >= 0 && player < rows) {
        const RankItem& item = data->RankItems[static_cast<size_t>(player)];
        widget->SetPlayerRankUIObject(item, _flagSO->Get(data->PlayerFlag));
    }
    for (size_t i = 0; i < TOP_COUNT && static_cast<int32_t>(i) < rows; ++i)
        FillAndMark(_parts.topThreeRankObjects[i].Get(), *data, i);

    const int32_t start = WindowStart(rows, player);
    for (size_t k = 0; k < WINDOW_COUNT; ++k) {
        RankUIObject* widget = _parts.bottomSevenRankObjects[k].Get();
        const int32_t row = start + static_cast<int32_t>(k);
        // On a board of 5 rows, window widgets 5 and 6 are hidden; a later, longer board shows
        // them again through FillAndMark.
        if (row < rows) {
            FillAndMark(widget, *data, static_cast<size_t>(row));
        } else if (widget) {
            widget->GetGameObject().SetActive(false);
        }
    }
}

}  // namespace game
