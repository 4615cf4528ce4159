#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class MatchmakingFiller;

// The search screen's panel: the fill bar and one name label per opponent.
class MatchmakingUIManager final : public engine::Component {
public:
    static constexpr float SEARCH_DURATION_SECONDS = 3.0f;

    // matchmakingPanel: shown for the search; aiTexts: the opponents' labels, by search index.
    MatchmakingUIManager(engine::Handle<engine::GameObject> matchmakingPanel,
                         std::vector<engine::Handle<engine::Text>> aiTexts,
                         engine::Handle<MatchmakingFiller> matchmakingFiller);

    // Hides the labels, shows the panel and fills the bar for SEARCH_DURATION_SECONDS; then
    // onSearchComplete runs once.
    void OnMatchmakingEnter(std::function<void()> onSearchComplete);
    void OnMatchmakingExit();

    // Shows the label of search index `index` with the name; an index without a label is logged.
    void SetAIInfo(const std::string& name, size_t index);
    void SetAITextsActive(bool active);

private:
    engine::Handle<engine::GameObject> _matchmakingPanel;
    std::vector<engine::Handle<engine::Text>> _AITexts;
    engine::Handle<MatchmakingFiller> _matchmakingFiller;
};

}  // namespace game
