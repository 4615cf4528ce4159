#pragma once

#include "tests/game/Ball/TestThrowSetup.h"
#include "tests/game/Board/FakeSaveSystem.h"
#include "tests/game/LeagueSystem/LeagueTestAssets.h"
#include "tests/game/Player/FakeScoreManager.h"

#include "game/AI/AI.h"
#include "game/AI/AIBallInHandProvider.h"
#include "game/AI/AIGenerator.h"
#include "game/AI/AIInitializer.h"
#include "game/AI/AIStateContext.h"
#include "game/Area/BallArea.h"
#include "game/Area/BallPoint.h"
#include "game/Ball/Ball.h"
#include "game/Board/BoardManager.h"
#include "game/Board/BoardScorePointsContainer.h"
#include "game/Board/ForceReferenceManager.h"
#include "game/Data/BoardsSO.h"
#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/IngameUtils/BallInitializer.h"
#include "game/Inventory/BallSkinItemSO.h"
#include "game/Inventory/InventoryItemsContainerSO.h"
#include "game/LeagueSystem/RankSystem.h"
#include "game/Player/CharacterDataContainer.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Query/QueryService.h"

#include "engine/camera/Camera.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateFactory.h"

#include <functional>
#include <memory>
#include <vector>

namespace game::test {

// The opponents as the in-game scene sets them up, in a real engine with a flat floor: two lanes,
// the ball factory, an opponent generator with one template and the opponents' initialiser
// (hooked on Gameplay entry, as the game manager does), injected from a scope with a fake
// referee and a seeded random. Frames are 1/60 s.
//
// With a board, a real board manager builds, at every main menu, a board with one hole at HOLE
// and the scene has two force reference points just before and beyond it; without one the
// opponents aim straight ahead.
class AIFixture {
public:
    static constexpr double FRAME = 1.0 / 60.0;
    static constexpr glm::vec3 LANE_0{-1.5f, 0.0f, 0.0f};
    static constexpr glm::vec3 LANE_1{1.5f, 0.0f, 0.0f};
    static constexpr glm::vec3 BALL_SPAWN_OFFSET{0.3f, 0.2f, 0.5f};
    static constexpr glm::vec3 HOLE{0.0f, 0.5f, 10.0f};
    static constexpr float NEAR_SPEED = 8.0f;  // at HOLE - 0.2 on z
    static constexpr float FAR_SPEED = 12.0f;  // at HOLE + 0.2 on z

    // Called once the scope exists, before the scene is activated.
    using SceneHook = std::function<void(AIFixture&)>;

    enum class Board { None, Real };

    explicit AIFixture(size_t ballSkinCount = 1, const SceneHook& beforeActivation = {}, Board board = Board::Real) {
        for (size_t i = 0; i < ballSkinCount; ++i) inventory.Items.push_back(BallSkin(i));

        AddTestCameraAndFloor(scene);

        engine::GameObject& lane0 = scene.CreateObject("Lane0");
        lane0.GetTransform().SetPosition(LANE_0);
        engine::GameObject& lane1 = scene.CreateObject("Lane1");
        lane1.GetTransform().SetPosition(LANE_1);

        engine::GameObject& managers = scene.CreateObject("Managers");
        if (board == Board::Real) AddBoard(managers);
        ballInitializer = &managers.AddComponent<BallInitializer>(TestBallTemplate());
        generator = &managers.AddComponent<AIGenerator>(std::vector{OpponentTemplate()});
        initializer = &managers.AddComponent<AIInitializer>(
            engine::Handle<BoardManager>(boardManager), engine::Handle<BallInitializer>(ballInitializer),
            engine::Handle<AIGenerator>(generator),
            std::vector<engine::Handle<engine::GameObject>>{lane0.GetHandle(), lane1.GetHandle()});

        engine::di::ScopeBuilder builder("Test");
        builder.RegisterInstance(engine.GetScheduler()).AsSelf();
        builder.RegisterInstance(events).As<IEventAggregator>();
        builder.RegisterInstance(queries).As<IQueryService>();
        builder.RegisterInstance(flow).AsSelf();
        builder.RegisterInstance(referee).As<IScoreManager>();
        builder.RegisterInstance(random).AsSelf();
        leagueAssets.RegisterIn(builder);
        builder.RegisterInstance(inventory).AsSelf();
        builder.RegisterInstance(saves).As<ISaveSystem>();
        if (rankSystem) builder.RegisterInstance(*rankSystem).AsSelf();
        if (forces) builder.RegisterInstance(*forces).AsSelf();
        if (boardManager) builder.RegisterInstance(*boardManager).AsSelf();
        builder
            .RegisterFactory<engine::TemplateFactory>([this](engine::di::Resolver& resolver) {
                return std::make_unique<engine::TemplateFactory>(resolver, scene);
            })
            .AsSelf();
        std::unique_ptr<engine::di::Scope> built = builder.Build();
        scope = built.get();
        if (beforeActivation) beforeActivation(*this);
        engine.GetWorld().ActivateScene(scene, std::move(built));

        flow.Fsm()
            .GetState(GameStateType::Gameplay)
            ->OnEnter.Add(StateCallback::Bind<&AIInitializer::Initialize>(*initializer));
        queries.RegisterHandler<&AIFixture::AnswerBonusBoardStatus>(*this);
    }

    ~AIFixture() { queries.UnregisterHandler<&AIFixture::AnswerBonusBoardStatus>(*this); }

    BonusBoardStatusResponse AnswerBonusBoardStatus(const BonusBoardStatusRequest&) {
        return {.IsBonusBoard = isBonusBoard};
    }

    // A board of one hole worth 30 at HOLE, with its score-points container.
    static engine::Prefab BoardTemplate() {
        return {"Board", [](engine::GameObject& board) {
                    engine::GameObject& hole = board.CreateChild("Hole");
                    hole.GetTransform().SetLocalPosition(HOLE);
                    auto& area = hole.AddComponent<BallScoreArea>(30);
                    auto& point = hole.AddComponent<BallScorePoint>(engine::Handle<BallArea>(&area));
                    board.AddComponent<BoardScorePointsContainer>(
                        std::vector<engine::Handle<BallPoint>>{engine::Handle<BallPoint>(&point)});
                }};
    }

    void AddBoard(engine::GameObject& managers) {
        rankSystem = &scene.CreateObject("Rank").AddComponent<RankSystem>();
        engine::GameObject& forceObject = scene.CreateObject("Forces");
        engine::GameObject& nearPoint = forceObject.CreateChild("Near");
        nearPoint.GetTransform().SetPosition(HOLE - glm::vec3(0.0f, 0.0f, 0.2f));
        engine::GameObject& farPoint = forceObject.CreateChild("Far");
        farPoint.GetTransform().SetPosition(HOLE + glm::vec3(0.0f, 0.0f, 0.2f));
        forces = &forceObject.AddComponent<ForceReferenceManager>(
            std::vector<ForceReferencePoint>{{nearPoint.GetHandle(), NEAR_SPEED}, {farPoint.GetHandle(), FAR_SPEED}});

        auto boards = std::make_shared<BoardsSO>();
        BoardData data;
        data.templateData.template_ = BoardTemplate();
        boards->boards.push_back(data);
        boards->bonusBoards.push_back(data);
        engine::GameObject& inGameArea = scene.CreateObject("InGameArea");
        engine::GameObject& boardsParent = inGameArea.CreateChild("Boards");
        boardManager = &managers.AddComponent<BoardManager>(boards, boardsParent.GetHandle(), inGameArea.GetHandle());
    }

    // A character with an animator, a hand node and a strike effect, a ball spawn point, the
    // state context, the hand provider and the opponent.
    static engine::ComponentPrefab<AI> OpponentTemplate() {
        return {engine::Prefab{"Opponent", [](engine::GameObject& object) {
                                   engine::GameObject& character = object.CreateChild("Character");
                                   auto& animator = character.AddComponent<engine::Animator>();
                                   engine::GameObject& ballInHand = character.CreateChild("BallInHand");
                                   engine::GameObject& strike = character.CreateChild("StrikeEffect");
                                   strike.SetActive(false);
                                   auto& data = character.AddComponent<CharacterDataContainer>(
                                       engine::Handle<engine::Animator>(&animator), ballInHand.GetHandle(),
                                       strike.GetHandle());
                                   engine::GameObject& spawn = object.CreateChild("BallSpawnPoint");
                                   spawn.GetTransform().SetLocalPosition(BALL_SPAWN_OFFSET);
                                   auto& context = object.AddComponent<AIStateContext>();
                                   auto& hand = object.AddComponent<AIBallInHandProvider>();
                                   object.AddComponent<AI>(AI::TemplateParts{
                                       .stateContext = engine::Handle<AIStateContext>(&context),
                                       .ballSpawnPoint = spawn.GetHandle(),
                                       .characterDataContainer = engine::Handle<CharacterDataContainer>(&data),
                                       .ballInHandProvider = engine::Handle<AIBallInHandProvider>(&hand),
                                       .animator = {},
                                   });
                               }}};
    }

    static std::unique_ptr<BallSkinItemSO> BallSkin(size_t index) {
        InventoryItemSO::Settings settings;
        settings.name = "Skin" + std::to_string(index);
        return std::make_unique<BallSkinItemSO>(std::move(settings),
                                                engine::Prefab{"SkinModel", [](engine::GameObject&) {}});
    }

    void Frame() { engine.Step(FRAME); }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += FRAME) Frame();
    }

    // The search screen: two opponents, as the matchmaking makes them.
    void MakeOpponents() {
        flow.Fsm().ChangeState(GameStateType::SearchPlayer);
        for (int i = 0; i < 2; ++i) {
            AI* ai = generator->CreateAI({0.0f, 0.0f, -3.0f}, 0);
            ai->MatchmakingInitialize("Bot" + std::to_string(i), i + 3);
        }
    }
    // The board is built at the main menu, once its records are loaded.
    void EnterMainMenu() {
        flow.Fsm().ChangeState(GameStateType::MainMenu);
        Run(0.1);
    }
    void EnterGameplay() { flow.Fsm().ChangeState(GameStateType::Gameplay); }
    // Main menu (the board is built), search screen, Gameplay (the lane set-up).
    void StartMatch() {
        EnterMainMenu();
        MakeOpponents();
        EnterGameplay();
    }

    AI& Opponent(size_t lane) const { return *generator->createdAIs.at(lane).Get(); }
    AIStateContext& Context(size_t lane) const { return *Opponent(lane).StateContext(); }
    engine::Animator& AnimatorOf(size_t lane) const {
        return *Opponent(lane).GetGameObject().GetComponentInChildren<engine::Animator>();
    }

    // Balls that exist (and are not being destroyed), thrown or waiting.
    std::vector<Ball*> Balls() const {
        std::vector<Ball*> alive;
        for (Ball* ball : scene.FindComponents<Ball>())
            if (!ball->GetGameObject().IsDestroyPending()) alive.push_back(ball);
        return alive;
    }
    size_t BallsOf(size_t lane) const {
        const IScoreSource* source = &Opponent(lane);
        size_t count = 0;
        for (const Ball* ball : Balls()) count += ball->Source() == source ? 1 : 0;
        return count;
    }
    // The opponent's current ball is on its way (released, not yet reported).
    bool IsRolling(size_t lane) const {
        const Ball* ball = Opponent(lane).CurrentBall();
        return ball && !ball->HasReported() && ball->GetGameObject().ActiveSelf();
    }
    // Frames until the opponent's ball is released, at most maxSeconds; the game time waited.
    double WaitForRelease(size_t lane, double maxSeconds = 10.0) {
        double waited = 0.0;
        while (!IsRolling(lane) && waited < maxSeconds) {
            Frame();
            waited += FRAME;
        }
        return waited;
    }
    // Ends the opponent's current ball with a result, as a hole would, and lets the frame finish.
    void Report(size_t lane, int32_t points) {
        Opponent(lane).CurrentBall()->OnScore(points);
        Frame();
    }
    // Releases and reports every remaining ball of the lane's opponent, each scoring 10 (which
    // never arms a strike); the number of throws.
    int PlayOut(size_t lane) {
        int throws = 0;
        while (WaitForRelease(lane, 5.0) < 5.0) {
            Report(lane, 10);
            ++throws;
        }
        return throws;
    }

    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.backgroundThread = false;
        return settings;
    }

    engine::Engine engine{Settings()};
    EventAggregator events;
    QueryService queries;
    GameFlow flow;
    FakeScoreManager referee;
    engine::Random random{20240501};
    LeagueTestAssets leagueAssets;
    InventoryItemsContainerSO inventory;
    testing::FakeSaveSystem saves;
    bool isBonusBoard = false;  // the answer to BonusBoardStatusRequest
    engine::Scene& scene = engine.GetWorld().CreateScene("Test");
    engine::di::Scope* scope = nullptr;  // the scene's

    BallInitializer* ballInitializer = nullptr;
    AIGenerator* generator = nullptr;
    AIInitializer* initializer = nullptr;
    RankSystem* rankSystem = nullptr;
    ForceReferenceManager* forces = nullptr;
    BoardManager* boardManager = nullptr;
};

}  // namespace game::test
