/*
 * Turns each rank update that carries a record into a full redraw of the level-end panel: rows,
 * player widget, title, upgrade notice and ticket count. Construct must come before Start, which
 * subscribes but draws nothing itself, so the panel keeps its built state until the first event.
 * The row window and the animator's slot clamp have to agree, since together they put the player's
 * widget over the player's row.
 */
#include "game/LeagueSystem/UI/RankUIManager.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/LeagueSystem/FlagSO.h"
#include "game/LeagueSystem/RankingData.h"
#include "game/LeagueSystem/UI/PlayerRankUIAnimator.h"
#include "game/LeagueSystem/UI/PlayerRankUIObject.h"
#include "game/LeagueSystem/UI/RankUIObject.h"
#include "game/Score/LevelEndTicketDataManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

void RankUIManager::Construct(IEventAggregator& eventAggregator, const FlagSO& flagSO) {
    _eventAggregator = &eventAggregator;
    _flagSO = &flagSO;
}

void RankUIManager::Start() {
    _rankUpdate = _eventAggregator->Subscribe<RankUpdateEvent, &RankUIManager::OnRankUpdate>(*this);
}

void RankUIManager::OnDestroy() { _rankUpdate.Reset(); }

void RankUIManager::OnRankUpdate(const RankUpdateArgs& args) {
    // An update without a record leaves the panel as it was.
    if (args.RankData) UpdateRankingDisplay(*args.RankData, args.Animate);
}

void RankUIManager::UpdateRankingDisplay(const RankingData& data, bool animate) {
    UpdateRankUI(data);
    UpdatePlayerRankUI(data, animate);
    UpdateLeagueTitle(data);
    // Set on every redraw, so a later one without animation hides a notice shown earlier.
    if (engine::GameObject* upgrade = _parts.leagueUpgradePanel.Get())
        upgrade->SetActive(animate && data.ReadyForLeagueUpgrade);
    const LevelEndTicketDataManager* tickets = _parts.levelEndTicketDataManager.Get();
    // A null ticket manager shows as 0.
    if (engine::Text* text = _parts.ticketText.Get())
        text->SetText(std::to_string(tickets ? tickets->TicketAmount() : 0));
}

void RankUIManager::UpdateRankUI(const RankingData& data) {
    const auto widgets = static_cast<int64_t>(_parts.rankUIObjects.size());
    const auto rows = static_cast<int64_t>(data.RankItems.size());
    // With six widgets and order 8 the offset is 3, so rows 3 to 8 show and the player is in the
    // last widget, the same slot the animator clamps to. Order 2 gives -3, raised to 0, and the
    // player stays in widget 2.
    const int64_t offset = std::max<int64_t>(0, data.PlayerOrder - widgets + 1);
    for (int64_t k = 0; k < widgets; ++k) {
        RankUIObject* widget = _parts.rankUIObjects[static_cast<size_t>(k)].Get();
        if (!widget) continue;
        // A leaderboard shorter than the panel leaves the widgets past its end hidden.
        const bool shown = offset + k < rows;
        widget->GetGameObject().SetActive(shown);
        if (!shown) continue;
        const RankItem& item = data.RankItems[static_cast<size_t>(offset + k)];
        widget->SetRankUIObject(item, _flagSO->Get(item.flag));
    }
}

void RankUIManager::UpdatePlayerRankUI(const RankingData& data, bool animate) {
    // An order outside the board has no row to read, so the widget and its position stay
    // unchanged.
    if (data.PlayerOrder < 0 || static_cast<size_t>(data.PlayerOrder) >= data.RankItems.size()) return;
    const RankItem& item = data.RankItems[static_cast<size_t>(data.PlayerOrder)];
    if (PlayerRankUIObject* player = _parts.playerRankUIObject.Get())
        player->SetPlayerRankUIObject(item, _flagSO->Get(item.flag));
    // Runs after the fill, so the widget already carries the new place and score when it starts to
    // move.
    if (PlayerRankUIAnimator* animator = _parts.playerRankUIAnimator.Get()) animator->PlayAnimation(item, animate);
}

void RankUIManager::UpdateLeagueTitle(const RankingData& data) {
    engine::Text* title = _parts.leagueTitle.Get();
    if (!title) return;
    title->SetText(data.CurrentLeagueLabel());
    title->SetColour(GetLeagueColor(data.CurrentLeague));
}

// With five colours, leagues 0 to 4 use the table and league 5 takes the nirvana colour; a
// negative index takes it too.
glm::vec4 RankUIManager::GetLeagueColor(int32_t league) const {
    if (league >= 0 && static_cast<size_t>(league) < _parts.leagueColors.size())
        return _parts.leagueColors[static_cast<size_t>(league)];
    return _parts.nirvanaLeagueColor;
}

}  // namespace game
