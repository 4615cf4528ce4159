/*
 * Shows and hides the search panel and its opponent labels, and leaves the timing to the filler. A
 * search begins with the labels hidden; SetAIInfo then reveals them one at a time as opponents are
 * made, and the exit hides everything again.
 */
#include "game/Matchmaking/MatchmakingUIManager.h"

#include "game/Matchmaking/MatchmakingFiller.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

MatchmakingUIManager::MatchmakingUIManager(engine::Handle<engine::GameObject> matchmakingPanel,
                                           std::vector<engine::Handle<engine::Text>> aiTexts,
                                           engine::Handle<MatchmakingFiller> matchmakingFiller)
    : _matchmakingPanel(matchmakingPanel), _AITexts(std::move(aiTexts)), _matchmakingFiller(matchmakingFiller) {}

void MatchmakingUIManager::OnMatchmakingEnter(std::function<void()> onSearchComplete) {
    // Done before the panel shows, so names left from an earlier search don't appear with it.
    SetAITextsActive(false);
    if (engine::GameObject* panel = _matchmakingPanel.Get()) panel->SetActive(true);
    if (MatchmakingFiller* filler = _matchmakingFiller.Get()) {
        filler->StartFill(SEARCH_DURATION_SECONDS, std::move(onSearchComplete));
    } else {
        engine::Log::Error("The search screen has no fill bar");
    }
}

void MatchmakingUIManager::OnMatchmakingExit() {
    // The fill isn't stopped explicitly; the next StartFill resets its time and callback.
    if (engine::GameObject* panel = _matchmakingPanel.Get()) panel->SetActive(false);
    SetAITextsActive(false);
}

void MatchmakingUIManager::SetAIInfo(const std::string& name, size_t index) {
    // An index past the end and a label that no longer exists both become null and take the same
    // error path.
    engine::Text* text = index < _AITexts.size() ? _AITexts[index].Get() : nullptr;
    if (!text) {
        engine::Log::Error(fmt::format("No opponent label for search index {0}", index));
        return;
    }
    text->GetGameObject().SetActive(true);
    text->SetText(name);
}

void MatchmakingUIManager::SetAITextsActive(bool active) {
    for (const auto& handle : _AITexts)
        if (engine::Text* text = handle.Get()) text->GetGameObject().SetActive(active);
}

}  // namespace game
