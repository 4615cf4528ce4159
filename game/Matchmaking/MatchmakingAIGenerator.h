#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
template <class T>
class Task;
}

namespace game {

class AIGenerator;
class MatchmakingUIManager;
class RankSystem;

// Makes the two opponents of the coming match while the search screen shows: the first
// OPPONENT_INTERVAL_SECONDS after the search starts, the second as long again after it.
class MatchmakingAIGenerator final : public engine::Component {
public:
    static constexpr int OPPONENT_COUNT = 2;
    static constexpr double OPPONENT_INTERVAL_SECONDS = 0.75;  // game time

    // spawnPoints: the opponents' places on the search screen, by search index (at least
    // OPPONENT_COUNT).
    MatchmakingAIGenerator(engine::Handle<AIGenerator> aiGenerator,
                           std::vector<engine::Handle<engine::GameObject>> spawnPoints);

    // The generation, meant to be started as a routine of this component (it ends with it).
    // Each opponent gets a name and a flag from the league facade, and its name goes to the
    // search screen's label. Stops with an error line when an opponent cannot be made. Both
    // arguments are components that outlive the search; they are held by handle across waits.
    engine::Task<void> Initialize(MatchmakingUIManager& uiManager, RankSystem& rankSystem);

private:
    engine::Handle<AIGenerator> _aiGenerator;
    std::vector<engine::Handle<engine::GameObject>> _spawnPoints;
};

}  // namespace game
