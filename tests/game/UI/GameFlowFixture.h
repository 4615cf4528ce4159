#pragma once

#include "game/Event/EventAggregator.h"
#include "game/FSM/GameFlow.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Query/QueryService.h"

#include "tests/support/TestWorld.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace game::test {

// Answers BonusBoardStatusRequest with a value the test sets.
struct BonusBoardStub {
    bool isBonusBoard = false;
    BonusBoardStatusResponse Answer(const BonusBoardStatusRequest&) { return {isBonusBoard}; }
};

// One hand-driven world with the game flow and both buses in a scope, a UiSystem, and a
// scene to build into. The flow outlives the world, as the root scope outlives the game scenes.
class GameFlowFixture : public ::testing::Test {
protected:
    GameFlowFixture() {
        queries.RegisterHandler<&BonusBoardStub::Answer>(board);
        ui = &frame.world.AddSystem(std::make_unique<engine::UiSystem>());
    }

    // Builds the scope (with anything `Register` adds) and brings the scene to life.
    void Activate() {
        engine::di::ScopeBuilder builder("Test");
        builder.RegisterInstance(flow);
        builder.RegisterInstance(queries).As<IQueryService>();
        builder.RegisterInstance(events).As<IEventAggregator>();
        Register(builder);
        scope = builder.Build();
        frame.world.ActivateScene(scene, &scope->GetResolver());
    }

    virtual void Register(engine::di::ScopeBuilder&) {}

    void Step(double dt = 1.0 / 60.0) { frame.StepFrame(dt); }
    void Change(GameStateType state) { flow.Fsm().ChangeState(state); }
    GameStateType Current() const { return flow.Fsm().CurrentState(); }

    // A press and release at the centre of the widget, routed like the frame's pointer.
    void Tap(const engine::GameObject& widget) {
        const glm::vec2 at = widget.GetComponent<engine::RectTransform>()->ScreenRect().Center();
        ui->ProcessPointer(engine::PointerSample{at, true, true, false});
        ui->ProcessPointer(engine::PointerSample{at, false, false, true});
    }

    GameFlow flow;
    QueryService queries;
    EventAggregator events;
    BonusBoardStub board;
    engine::test::TestWorld frame;
    engine::Scene& scene = frame.world.CreateScene("Test");
    engine::UiSystem* ui = nullptr;
    std::unique_ptr<engine::di::Scope> scope;
};

}  // namespace game::test
