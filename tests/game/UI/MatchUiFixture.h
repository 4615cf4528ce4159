#pragma once

#include "GameFlowFixture.h"

#include "tests/game/Player/FakeScoreManager.h"

#include "game/AI/AI.h"
#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/Inventory/InventoryItemsContainerSO.h"
#include "game/Player/Player.h"
#include "game/Score/LevelEndTicketDataContainerSO.h"
#include "game/UI/UiScenePanels.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/TweenRunner.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game::test {

// The user-interface scene as the game builds it, beside a bare player and two bare opponents
// whose results a fake referee keeps; tweens run with the frames.
class MatchUiFixture : public GameFlowFixture {
protected:
    MatchUiFixture() : panels(BuildUiScene(scene)) {
        engine::Log::SetStderrEnabled(false);  // the bare competitors report what they lack
        player = &scene.CreateObject("Player").AddComponent<Player>(engine::Handle<PlayerController>(),
                                                                    engine::Handle<PlayerBallInHandProvider>(),
                                                                    engine::Handle<PlayerSkinHandler>());
        player->CompetitorName = "You";
        for (int i = 0; i < 2; ++i) {
            AI& ai = scene.CreateObject("Opponent" + std::to_string(i)).AddComponent<AI>(AI::TemplateParts{});
            ai.CompetitorName = i == 0 ? "Ada" : "Bo";
            ais.push_back(&ai);
        }
        tweens = &frame.world.AddSystem(std::make_unique<engine::TweenRunner>());
    }
    ~MatchUiFixture() override { engine::Log::SetStderrEnabled(true); }

    void Register(engine::di::ScopeBuilder& builder) override {
        builder.RegisterInstance(events).As<IEventAggregator>();
        builder.RegisterInstance(tickets);
        builder.RegisterInstance(inventory);
        builder.RegisterInstance(random);
    }

    // The scene live, the competitors set up and announced, then Gameplay.
    void StartMatch() {
        Activate();
        Step();
        player->Initialize(referee);
        for (AI* ai : ais) ai->Initialize(referee);
        events.Publish<PlayerInitializationCompleteEvent>({player});
        events.Publish<AIInitializationCompleteEvent>({ais});
        Change(GameStateType::Gameplay);
    }

    // One result as the referee records and announces it.
    void Score(Competitor& competitor, int32_t points, bool hasStrikeEffect = false) {
        referee.AddScore(competitor, points, hasStrikeEffect);
        events.Publish<AnySourceScoredEvent>({&competitor, nullptr, points, 0, hasStrikeEffect});
    }

    // The first widget of that name in the scene, or null.
    engine::GameObject* Widget(std::string_view name) const {
        for (engine::RectTransform* rect : scene.FindComponents<engine::RectTransform>())
            if (rect->GetGameObject().Name() == name) return &rect->GetGameObject();
        return nullptr;
    }

    // A frame with its tweens.
    void Frame(double seconds = 1.0 / 60.0) {
        Step(seconds);
        tweens->Tick(static_cast<float>(seconds));
    }
    void Frames(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += 1.0 / 60.0) Frame();
    }

    EventAggregator events;
    LevelEndTicketDataContainerSO tickets;
    InventoryItemsContainerSO inventory;
    engine::Random random{99};
    FakeScoreManager referee;
    UiScenePanels panels;
    Player* player = nullptr;
    std::vector<AI*> ais;
    engine::TweenRunner* tweens = nullptr;
};

}  // namespace game::test
