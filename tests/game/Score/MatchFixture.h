/*
 * Sets up a complete match in a test world and writes down what happens in it as short strings
 * that a test can compare. The constructor creates the referee and competitors, builds the scope,
 * activates the scene with it and only then adds the fixture's own listeners. A test calls
 * StartMatch, drives the competitors and reads the journal, the recorded scores and the count of
 * level starts.
 */
#pragma once

#include "tests/game/Competitor/TestCompetitor.h"
#include "tests/support/TestWorld.h"

#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/FSM/States/GameStates/LevelEndState.h"
#include "game/Managers/LevelEndCompetitorWinManager.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Query/InGame/ScoreQueries.h"
#include "game/Query/QueryService.h"
#include "game/Score/ScoreManager.h"

#include "engine/di/Container.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace game::test {

// A live in-game scene with the referee, the level-end reactions, the player "P" and the
// opponents "A1" and "A2", each initialised with the referee. Everything that happens goes to
// `journal`: the competitors' reactions ("A1 lose", "P win"), tie-break starts ("tiebreak 1
// A1,P"), the LevelEnd entry as a later enter callback sees it ("enter Win"), which then writes
// LEVEL_INDEX, and LevelEndInitEvent ("init Win 7"). `isBonusBoard` answers
// BonusBoardStatusRequest.
class MatchFixture {
public:
    static constexpr int32_t LEVEL_INDEX = 7;

    // withEventBus false: the scope registers no event bus, so nothing reaches the journal's
    // event entries.
    explicit MatchFixture(bool withEventBus = true) {
        engine::GameObject& referee = scene.CreateObject("Referee");
        // Must come before the competitors, since AddCompetitor initialises each one with this
        // score manager.
        scoreManager = &referee.AddComponent<ScoreManager>();
        // The initializer handles are empty because this scene has none; the competitors are
        // handed over directly through SetPlayer and SetAIs below.
        winManager = &referee.AddComponent<LevelEndCompetitorWinManager>(engine::Handle<PlayerInitializer>(),
                                                                         engine::Handle<AIInitializer>());
        player = &AddCompetitor("P", true);
        a1 = &AddCompetitor("A1", false);
        a2 = &AddCompetitor("A2", false);
        engine::di::ScopeBuilder builder("IngameScene");
        builder.RegisterInstance(flow);
        if (withEventBus) builder.RegisterInstance(events).As<IEventAggregator>();
        builder.RegisterInstance(queries).As<IQueryService>();
        builder.RegisterInstance(*scoreManager).As<IScoreManager>();
        scope = builder.Build();
        // The scope has to be complete by now, as the scene's components get their services from
        // its resolver.
        test.world.ActivateScene(scene, &scope->GetResolver());
        winManager->SetPlayer(player);
        winManager->SetAIs({a1, a2});

        queries.RegisterHandler<&MatchFixture::AnswerBonusBoard>(*this);
        heard.push_back(events.Subscribe<TieBreakStartEvent, &MatchFixture::OnTieBreak>(*this));
        heard.push_back(events.Subscribe<LevelEndInitEvent, &MatchFixture::OnLevelEndInit>(*this));
        heard.push_back(events.Subscribe<AnySourceScoredEvent, &MatchFixture::OnScored>(*this));
        heard.push_back(events.Subscribe<LevelStartEvent, &MatchFixture::OnLevelStart>(*this));
        // Hung after activation, so callbacks that the scene's components add while being
        // activated are already in place.
        flow.Fsm()
            .GetState(GameStateType::LevelEnd)
            ->OnEnter.Add(StateCallback::Bind<&MatchFixture::OnLevelEndEnter>(*this));
    }

    // The match starts as the game's flow starts it.
    void StartMatch() {
        flow.Fsm().ChangeState(GameStateType::MainMenu);
        flow.Fsm().ChangeState(GameStateType::SearchPlayer);
        flow.Fsm().ChangeState(GameStateType::Gameplay);
    }

    // The cast is unchecked: source must not be null and must be a Competitor, which holds for the
    // three that this fixture creates.
    std::string NameOf(const IScoreSource* source) const {
        return static_cast<const Competitor*>(source)->CompetitorName;
    }

    // The order of the fields matters. The scene is created from test.world, so test comes first;
    // and since destruction runs in reverse, the subscriptions and the scope go before the event
    // bus, the queries and the flow they were made with.
    engine::test::TestWorld test;
    engine::Scene& scene = test.world.CreateScene("IngameScene");
    GameFlow flow;
    EventAggregator events;
    QueryService queries;
    std::unique_ptr<engine::di::Scope> scope;
    std::vector<engine::Subscription> heard;
    ScoreManager* scoreManager = nullptr;
    LevelEndCompetitorWinManager* winManager = nullptr;
    TestCompetitor* player = nullptr;
    TestCompetitor* a1 = nullptr;
    TestCompetitor* a2 = nullptr;
    bool isBonusBoard = false;
    std::vector<std::string> journal;
    std::vector<ScoreArgs> scored;
    int levelStarts = 0;

private:
    TestCompetitor& AddCompetitor(const std::string& name, bool isPlayer) {
        // The competitor writes its reactions straight into the journal through the pointer,
        // between the entries made by the fixture's own callbacks. The scene owns the component;
        // the returned reference only points to it.
        auto& competitor = scene.CreateObject(name).AddComponent<TestCompetitor>(name, isPlayer, &journal);
        competitor.Initialize(*scoreManager);
        return competitor;
    }

    // Reads the flag at the moment of the question, so a test may change it in the middle of a
    // match.
    BonusBoardStatusResponse AnswerBonusBoard(const BonusBoardStatusRequest&) { return {.IsBonusBoard = isBonusBoard}; }

    void OnTieBreak(const TieBreakStartArgs& args) {
        std::vector<std::string> names;
        // The names keep the order in which the event lists the competitors, so an expected entry
        // must use the same order: "A1,P" and "P,A1" are different strings.
        for (const IScoreSource* source : args.Competitors) names.push_back(NameOf(source));
        journal.push_back(fmt::format("tiebreak {0} {1}", args.Round, fmt::join(names, ",")));
    }

    // Every status other than Win is written as "Lose".
    static const char* StatusName(LevelEndStatus status) { return status == LevelEndStatus::Win ? "Win" : "Lose"; }

    void OnLevelEndEnter() {
        auto* state = flow.Fsm().GetState<LevelEndState>(GameStateType::LevelEnd);
        journal.push_back(fmt::format("enter {0}", StatusName(state->Status)));
        // Written during the enter callbacks, so an "init" entry that ends in 7 shows that the
        // event took its level index from the state after this callback had run.
        state->LevelIndex = LEVEL_INDEX;
    }

    void OnLevelEndInit(const LevelEndInitArgs& args) {
        journal.push_back(fmt::format("init {0} {1}", StatusName(args.LevelEndStatus), args.LevelIndex));
    }

    // Scores and level starts are kept out of the journal, so that tests comparing its entries
    // need not list them.
    void OnScored(const ScoreArgs& args) { scored.push_back(args); }
    void OnLevelStart(const LevelStartArgs&) { ++levelStarts; }
};

}  // namespace game::test
