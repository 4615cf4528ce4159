/*
 * Creates the search's opponents one by one in a coroutine that sleeps between them. For each
 * index it takes the matching spawn point, has the AIGenerator make an AI there, names it through
 * the rank system and passes the name to the search screen. The first missing spawn point or
 * failed creation ends the whole run, leaving the opponents made so far.
 */
#include "game/Matchmaking/MatchmakingAIGenerator.h"

#include "game/AI/AI.h"
#include "game/AI/AIGenerator.h"
#include "game/LeagueSystem/RankSystem.h"
#include "game/Matchmaking/MatchmakingUIManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

#include <fmt/format.h>

namespace game {

MatchmakingAIGenerator::MatchmakingAIGenerator(engine::Handle<AIGenerator> aiGenerator,
                                               std::vector<engine::Handle<engine::GameObject>> spawnPoints)
    : _aiGenerator(aiGenerator), _spawnPoints(std::move(spawnPoints)) {}

engine::Task<void> MatchmakingAIGenerator::Initialize(MatchmakingUIManager& uiManagerRef, RankSystem& rankSystemRef) {
    // A suspended coroutine keeps reference parameters as mere references, so handles are taken
    // before the first wait and resolved again after each one.
    const engine::Handle<MatchmakingUIManager> uiManager(&uiManagerRef);
    const engine::Handle<RankSystem> rankSystem(&rankSystemRef);
    engine::Scheduler& scheduler = GetWorld().GetScheduler();

    co_await scheduler.Delay(OPPONENT_INTERVAL_SECONDS);
    for (int index = 0; index < OPPONENT_COUNT; ++index) {
        const auto slot = static_cast<size_t>(index);
        engine::GameObject* spawnPoint = slot < _spawnPoints.size() ? _spawnPoints[slot].Get() : nullptr;
        if (!spawnPoint) {
            engine::Log::Error(fmt::format("No search position for opponent {0}", index));
            co_return;
        }
        AIGenerator* generator = _aiGenerator.Get();
        AI* ai = generator ? generator->CreateRandomAI(spawnPoint->GetTransform().Position()) : nullptr;
        if (!ai) {
            engine::Log::Error(fmt::format("Opponent {0} could not be made", index));
            co_return;
        }
        if (RankSystem* league = rankSystem.Get()) {
            std::string name = league->GetRandomBotName();
            const int32_t flag = league->GetRandomFlag();
            ai->MatchmakingInitialize(std::move(name), flag);
        }
        if (MatchmakingUIManager* ui = uiManager.Get()) ui->SetAIInfo(ai->CompetitorName, slot);
        // No wait follows the last opponent: with two at 0.75 s they appear at about 0.75 s and
        // 1.5 s, and then the routine ends.
        if (index + 1 < OPPONENT_COUNT) co_await scheduler.Delay(OPPONENT_INTERVAL_SECONDS);
    }
}

}  // namespace game
