/*
 * Builds a small in-game scene around the real board manager, world rule and alternate board, and
 * drives it the way the game flow would. A test constructs a BoardGame, optionally with files from
 * an earlier launch, calls Launch once, then moves through EnterMainMenu and EndLevel, each of
 * which ends with a stepped frame. The public pointers give access to the scene's objects for
 * checks. MakeBoards supplies numbered boards, so a test can tell which list entry was built.
 */
#pragma once

#include "tests/game/Board/FakeSaveSystem.h"
#include "tests/game/LeagueSystem/LeagueTestAssets.h"
#include "tests/support/TestWorld.h"

#include "engine/di/Container.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "game/Area/BallArea.h"
#include "game/Area/BallPoint.h"
#include "game/Board/AlternativeBoardManager.h"
#include "game/Board/BoardManager.h"
#include "game/Board/BoardScorePointsContainer.h"
#include "game/Board/ForceReferenceManager.h"
#include "game/Board/NewWorldBroadcaster.h"
#include "game/Data/BoardsSO.h"
#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/FSM/States/GameStates/LevelEndState.h"
#include "game/LeagueSystem/RankSystem.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Query/QueryService.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace game::testing {

// A container with one hole worth 10.
inline BoardScorePointsContainer& AddScoringPoint(engine::GameObject& board) {
    // Built from the inside out: the point needs a handle to its area, and the container needs the
    // finished list of points.
    engine::GameObject& hole = board.CreateChild("Hole");
    auto& area = hole.AddComponent<BallScoreArea>(10);
    auto& point = hole.AddComponent<BallScorePoint>(engine::Handle<BallArea>(&area));
    return board.AddComponent<BoardScorePointsContainer>(
        std::vector<engine::Handle<BallPoint>>{engine::Handle<BallPoint>(&point)});
}

// Board lists whose entries can be told apart: entry i of a list builds an object with a child
// "Entry{i}" and a scoring-point container, placed at x = i.
inline std::shared_ptr<BoardsSO> MakeBoards(int boardCount, int bonusBoardCount) {
    auto boards = std::make_shared<BoardsSO>();
    auto entry = [](int index, const char* kind) {
        BoardData data;
        // The builder runs when a board is instantiated, after this lambda has returned, so the
        // index is captured by value. The template name, such as "BoardTemplate3", differs from
        // the "Board_3" that tests expect, so a matching name proves the manager set it.
        data.templateData.template_ = engine::Prefab{fmt::format("{0}Template{1}", kind, index),
                                                     [index](engine::GameObject& board) {
                                                         board.CreateChild(fmt::format("Entry{0}", index));
                                                         AddScoringPoint(board);
                                                     }};
        // Position, rotation and scale all differ from the defaults, so a part of the transform
        // that is not applied shows up in a test. The 90 degrees about y turn the forward axis
        // from +z to +x.
        data.templateData.transformData.position = {static_cast<float>(index), 0.0f, 2.0f};
        data.templateData.transformData.rotation = {0.0f, 90.0f, 0.0f};
        data.templateData.transformData.scale = {2.0f, 2.0f, 2.0f};
        return data;
    };
    // Both lists count from 0, so "Entry1" can occur in either; the board's name or parent tells a
    // normal board from a bonus one.
    for (int i = 0; i < boardCount; ++i) boards->boards.push_back(entry(i, "Board"));
    for (int i = 0; i < bonusBoardCount; ++i) boards->bonusBoards.push_back(entry(i, "Bonus"));
    return boards;
}

// One launch of the game as far as the boards go: the buses, the game flow, the save files
// (carried over from an earlier launch), and an in-game scene with the board manager, the world
// rule and the alternate board. The scene is live once Launch has run.
class BoardGame {
public:
    // The files are taken over here and the pointer is not kept, so records a launch should find
    // must be written before construction. With a null pointer the game starts without files, like
    // a new player's.
    explicit BoardGame(std::shared_ptr<const BoardsSO> boards, FakeSaveSystem* carriedSaves = nullptr) {
        if (carriedSaves) saves.files = carriedSaves->files;
        _boards = std::move(boards);
    }

    // Objects come first, then the components that take handles to them, then the container, and
    // activation last, because the scene is activated with the built container.
    void Launch() {
        engine::Scene& scene = *(this->scene = &tw.world.CreateScene("IngameScene"));
        rankSystem = &scene.CreateObject("Rank").AddComponent<RankSystem>();
        forceReferenceManager = &scene.CreateObject("Forces").AddComponent<ForceReferenceManager>();
        inGameArea = &scene.CreateObject("InGameArea");
        // Normal, bonus and alternate boards sit under separate children of the in-game area.
        // Switching boardParent off hides normal boards and leaves bonus boards visible, while
        // switching the area off hides all three.
        boardParent = &inGameArea->CreateChild("BoardParent");
        boardsParent = &boardParent->CreateChild("Boards");
        bonusBoardsParent = &inGameArea->CreateChild("BonusBoards");
        alternateBoardParent = &inGameArea->CreateChild("AlternateBoardParent");
        alternateBoard = &alternateBoardParent->CreateChild("AlternateBoard");
        AddScoringPoint(*alternateBoard);
        // A root object outside the in-game area, so it can be shown while the area is hidden.
        showroom = &scene.CreateObject("Showroom");

        engine::GameObject& managers = scene.CreateObject("Managers");
        manager = &managers.AddComponent<BoardManager>(_boards, boardsParent->GetHandle(), inGameArea->GetHandle(),
                                                       bonusBoardsParent->GetHandle(),
                                                       alternateBoardParent->GetHandle());
        broadcaster = &managers.AddComponent<NewWorldBroadcaster>();
        // The price of 300 is the figure the purchase tests count with. The currency stays null,
        // and the test wallet looks at the amount alone.
        alternative = &managers.AddComponent<AlternativeBoardManager>(AlternativeBoardManager::Settings{
            .boardParent = boardParent->GetHandle(),
            .alternateBoardParent = alternateBoardParent->GetHandle(),
            .ingameParent = inGameArea->GetHandle(),
            .alternateBoardShowroomParent = showroom->GetHandle(),
            .alternateBoard = alternateBoard->GetHandle(),
            .boardManager = engine::Handle<BoardManager>(manager),
            .costData = {.Currency = nullptr, .Cost = 300},
        });
        engine::di::ScopeBuilder builder("IngameScene");
        // The buses and the save system are registered under their interfaces, the form in which
        // game code asks for them.
        builder.RegisterInstance(events).As<IEventAggregator>();
        builder.RegisterInstance(queries).As<IQueryService>();
        builder.RegisterInstance(flow);
        builder.RegisterInstance(saves).As<ISaveSystem>();
        builder.RegisterInstance(random);
        leagueAssets.RegisterIn(builder);
        builder.RegisterInstance(*rankSystem);
        builder.RegisterInstance(*forceReferenceManager);
        tw.world.ActivateScene(scene, builder.Build());
    }

    // A fixed step of a sixtieth of a second keeps runs independent of the machine's speed.
    void Frame() { tw.StepFrame(1.0 / 60.0); }

    void EnterMainMenu() {
        flow.Fsm().ChangeState(GameStateType::MainMenu);
        Frame();
    }

    LevelEndState& LevelEnd() { return *flow.Fsm().GetState<LevelEndState>(GameStateType::LevelEnd); }

    // As the referee ends a match: result into the state, the change, then the event.
    void EndLevel(LevelEndStatus status) {
        // Passing through Gameplay makes the level end a real state change even when a test calls
        // this straight from the main menu.
        flow.Fsm().ChangeState(GameStateType::Gameplay);
        LevelEnd().Status = status;
        flow.Fsm().ChangeState(GameStateType::LevelEnd);
        // The index is read from the state after the change, so the event carries the value the
        // state holds by then, not the one from before the match.
        events.Publish<LevelEndInitEvent>({.LevelEndStatus = status, .LevelIndex = LevelEnd().LevelIndex});
        Frame();
    }

    // Asks over the query bus as other systems do, not the manager directly.
    bool BonusStatus() { return queries.Query<BonusBoardStatusResponse>(BonusBoardStatusRequest{}).IsBonusBoard; }

    // The buses and the files outlive the scene.
    EventAggregator events;
    QueryService queries;
    GameFlow flow;
    FakeSaveSystem saves;
    // The fixed seed gives the same random sequence on each run.
    engine::Random random{7};
    test::LeagueTestAssets leagueAssets;
    // Declared after the buses, saves, random source and league assets, so it is destroyed before
    // them and components can still reach those instances while the scene is torn down.
    engine::test::TestWorld tw;

    // These pointers do not own anything: they are null until Launch fills them and point at
    // objects that live in the test world.
    engine::Scene* scene = nullptr;
    RankSystem* rankSystem = nullptr;
    ForceReferenceManager* forceReferenceManager = nullptr;
    engine::GameObject* inGameArea = nullptr;
    engine::GameObject* boardParent = nullptr;
    engine::GameObject* boardsParent = nullptr;
    engine::GameObject* bonusBoardsParent = nullptr;
    engine::GameObject* alternateBoardParent = nullptr;
    engine::GameObject* alternateBoard = nullptr;
    engine::GameObject* showroom = nullptr;
    BoardManager* manager = nullptr;
    NewWorldBroadcaster* broadcaster = nullptr;
    AlternativeBoardManager* alternative = nullptr;

private:
    std::shared_ptr<const BoardsSO> _boards;
};

}  // namespace game::testing
