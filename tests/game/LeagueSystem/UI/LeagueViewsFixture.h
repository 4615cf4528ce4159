#pragma once

#include "tests/game/LeagueSystem/LeagueFixture.h"

#include "game/FSM/GameFlow.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Scenes/GameScenes.h"
#include "game/Score/LevelEndTicketDataContainerSO.h"

#include "engine/platform/Log.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game::test {

// The league's components of the first scene with the shipped data, and the user-interface
// scene as the game builds it (match panels and league views) in a scope under the first
// scene's. Tweens run with the frames.
class LeagueViewsFixture : public LeagueFixture {
protected:
    LeagueViewsFixture() {
        engine::Log::SetStderrEnabled(false);
        tweens = &tw.world.AddSystem(std::make_unique<engine::TweenRunner>());
        queries.RegisterHandler<&LeagueViewsFixture::AnswerBonusBoard>(*this);
    }
    ~LeagueViewsFixture() override {
        queries.UnregisterHandler<&LeagueViewsFixture::AnswerBonusBoard>(*this);
        engine::Log::SetStderrEnabled(true);
    }

    BonusBoardStatusResponse AnswerBonusBoard(const BonusBoardStatusRequest&) { return {isBonusBoard}; }

    // The first scene (the record loaded), then the user-interface scene.
    void LaunchWithViews() {
        Launch();
        engine::Scene& scene = tw.world.CreateScene("UIScene");
        ui = std::make_unique<UiScenePanels>(BuildUiSceneWithLeague(scene, content));
        engine::di::ScopeBuilder builder("UIScene");
        builder.RegisterInstance(flow);
        builder.RegisterInstance(tickets);
        builder.RegisterInstance(*rankSystem);
        tw.world.ActivateScene(scene, builder.Build(firstScene->GetScope()));
        uiScene = &scene;
        Frame();
    }

    void Frame(double seconds = 1.0 / 60.0) {
        Step();
        tweens->Tick(static_cast<float>(seconds));
    }
    void Frames(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += 1.0 / 60.0) Frame();
    }

    template <class T>
    T& Only() const {
        return *uiScene->FindComponent<T>();
    }

    // The widget of that name in the user-interface scene.
    engine::GameObject& Widget(std::string_view name) const {
        for (engine::RectTransform* rect : uiScene->FindComponents<engine::RectTransform>())
            if (rect->GetGameObject().Name() == name) return rect->GetGameObject();
        throw std::logic_error("no widget " + std::string(name));
    }
    static std::string TextOf(const engine::GameObject& row, std::string_view child) {
        return row.FindChild(child)->GetComponent<engine::Text>()->GetText();
    }
    static glm::vec2 PositionOf(const engine::GameObject& widget) {
        return widget.GetComponent<engine::RectTransform>()->Position();
    }

    GameFlow flow;
    LevelEndTicketDataContainerSO tickets;
    engine::TweenRunner* tweens = nullptr;
    std::unique_ptr<UiScenePanels> ui;
    engine::Scene* uiScene = nullptr;
    bool isBonusBoard = false;
};

}  // namespace game::test
