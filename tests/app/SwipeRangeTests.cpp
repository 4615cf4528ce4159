// The whole swipe range in the real in-game scene: swipes of every length at a few angles on a
// few boards, thrown as the player throws them (the scene's camera turns screen points into the
// heading, the length into the speed) from where the player's balls wait.

#include "tests/game/Scenes/SwipeSweep.h"
#include "tests/support/TestAssets.h"

#include "app/GameApplication.h"

#include "tests/game/Competitor/TestCompetitor.h"

#include "app/AutoPlayer.h"
#include "game/Area/BallArea.h"
#include "game/Area/BallPoint.h"
#include "game/Ball/Ball.h"
#include "game/Board/BoardManager.h"
#include "game/Board/BoardScorePointsContainer.h"
#include "game/Data/LevelProgressionData.h"
#include "game/FSM/GameFlow.h"
#include "game/IngameUtils/BallInitializer.h"
#include "game/IngameUtils/PlayerInitializer.h"
#include "game/Player/Player.h"
#include "game/Player/PlayerBallThrower.h"
#include "game/Player/PlayerController.h"
#include "game/Save/SaveSerializer.h"
#include "game/Scenes/SceneNames.h"
#include "game/Scopes/SceneLoader.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

using game::GameStateType;
using game::test::Sweep;
using game::test::SweepPoint;

constexpr double FRAME_SECONDS = 1.0 / 60.0;
// Upper bound on the wait in Launch: 1800 frames, or 30 seconds of game time at the fixed step.
constexpr int FRAMES_TO_MENU = 60 * 30;
// 540 frames are 9 seconds of game time, so a ball that lives out its full 8 seconds still has a
// second left in which to report.
constexpr int FRAMES_PER_THROW = 60 * 9;  // past the ball's 8 s lifetime
constexpr glm::vec2 SWIPE_START{540.0f, 300.0f};
// A ball that reports from inside a cup lies this close to the hole's centre, in metres.
constexpr float HOLE_REACH = 1.0f;

// Fixture that runs the whole game on a deterministic engine with its own save folder. Launch has
// to succeed before the other helpers are used, because they dereference scenes and components
// that exist only once the in-game scene is up with a board. SweepAt then throws one ball after
// another in that same running game.
class SwipeRange : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        // Tests run side by side, each in a folder of its own.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterised test holds a slash, as in "EveryLength.../FirstBoard", which
        // would otherwise be read as a nested folder.
        std::replace(name.begin(), name.end(), '/', '-');
        _dataDirectory = std::filesystem::temp_directory_path() / ("ballgame-swiperange-" + name);
        // Saves left by an earlier run that never reached TearDown would otherwise be loaded by
        // this one.
        std::filesystem::remove_all(_dataDirectory);
        std::filesystem::create_directories(_dataDirectory / "Saves");
    }

    // A game whose saved board index is index, in its main menu with that board built.
    void Launch(int32_t index) {
        // The record is on disk before the application is created and started, so the game finds
        // the board index among its saves.
        game::LevelProgressionData record;
        record.currentRawBoardIndex = index;
        std::ofstream(_dataDirectory / "Saves" / "LevelProgressionData.json")
            << game::SaveSerializer::ToJsonText(record);
        _application = std::make_unique<app::GameApplication>(
            _engine, app::GameOptions{_dataDirectory, 1, game::test::AssetsDirectory()});
        _application->Start();
        // Stops at the first frame on which the menu and board are both ready, so the full bound
        // is spent only on failure.
        for (int frame = 0; frame < FRAMES_TO_MENU && !InMenuWithABoard(); ++frame) _engine.Step(FRAME_SECONDS);
        // A failed ASSERT here returns from Launch only, so the calling test has to check
        // HasFatalFailure before going on.
        ASSERT_TRUE(InMenuWithABoard());
        // Confirms that the game built the board asked for: index 8 must give Board_8. Otherwise
        // the sweep would measure another board.
        ASSERT_EQ(Boards().CurrentLevel()->Name(), fmt::format("Board_{}", index));
        // The swept balls are created for this competitor, so their results collect in its
        // rawResults, where SweepAt reads them.
        _source = &Ingame().CreateObject("SweepThrower").AddComponent<game::test::TestCompetitor>("Sweep");
    }

    // The application holds a reference to the engine and so goes first. The folder is removed
    // only after both are gone, and the error code keeps a failed removal from throwing. After
    // this _engine refers to nothing.
    void TearDown() override {
        _application.reset();
        _engineOwner.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_dataDirectory, ignored);
        engine::Log::SetStderrEnabled(true);
    }

    engine::Scene& Ingame() { return *_engine.GetWorld().FindScene(game::SceneLoader::GAME_SCENE); }
    game::BoardManager& Boards() { return *Ingame().FindComponent<game::BoardManager>(); }
    game::GameFlow& Flow() {
        return _engine.GetWorld().FindScene(game::FIRST_SCENE)->GetScope()->Resolve<game::GameFlow>();
    }

    // The order of the checks matters: Flow() dereferences the first scene and its scope, so both
    // are tested before it is called. While loading is still under way the answer is simply false.
    bool InMenuWithABoard() {
        engine::World& world = _engine.GetWorld();
        engine::Scene* first = world.FindScene(game::FIRST_SCENE);
        engine::Scene* ingame = world.FindScene(game::SceneLoader::GAME_SCENE);
        if (!first || !first->GetScope() || !ingame || !ingame->IsActivated()) return false;
        auto* boards = ingame->FindComponent<game::BoardManager>();
        return Flow().Fsm().IsInState(GameStateType::MainMenu) && boards && boards->CurrentLevel() &&
               boards->GetBoardScorePointsContainer();
    }

    // A hole's position in this list is its number throughout the test: in SweepPoint, in the
    // sweep labels and in the distances.
    std::vector<game::BallPoint*> Holes() {
        std::vector<game::BallPoint*> holes;
        for (const auto& point : Boards().GetBoardScorePointsContainer()->BallScorePoints())
            holes.push_back(point.Get());
        return holes;
    }

    const engine::Transform& BallWaitingPlace() {
        return Ingame().FindComponent<game::PlayerInitializer>()->GetPlayer()->GetPlayerController().BallInitialPos();
    }

    // The screen direction of a swipe that rolls the player's ball at target.
    glm::vec2 DirectionTo(const glm::vec3& target) {
        const auto swipe = app::AutoPlayer::PlanSwipe(Ingame(), BallWaitingPlace().Position(), target, 20.0f);
        // Only the direction is kept, since SweepAt sets the length itself. A planned swipe of
        // (30, 40) becomes (0.6, 0.8), and 100 px along it ends 60 px across and 80 px up from the
        // start.
        return glm::normalize(swipe->second - swipe->first);
    }

    // One swipe of each length in the given screen direction, and the hole each ball ended in: the
    // one it lay in when it reported that hole's value.
    Sweep SweepAt(const std::string& angle, glm::vec2 direction) {
        std::vector<game::BallPoint*> holes = Holes();
        auto* camera = _engine.GetWorld().GetSystem<engine::CameraRegistry>()->GetMainCamera();
        auto* factory = Ingame().FindComponent<game::BallInitializer>();
        const float laneEnd = Boards().CurrentLevel()->GetTransform().Position().z;
        Sweep sweep{angle, {}};
        for (int pixels : game::test::SweepLengths()) {
            game::Ball& ball = factory->CreateNewBall(*_source, BallWaitingPlace(), nullptr);
            _engine.Step(FRAME_SECONDS);
            game::PlayerBallThrower thrower(camera, 700.0f, 27.0f, nullptr, _engine.GetScheduler());
            thrower.SetBall(&ball);
            // For the straight direction (0, 1), a 200 px swipe ends at (540, 500).
            const glm::vec2 end = SWIPE_START + static_cast<float>(pixels) * direction;
            thrower.ThrowBall(glm::vec3(SWIPE_START, 0.0f), glm::vec3(end, 0.0f));

            // The results of earlier throws stay in the list, so only growth beyond this count
            // means that the present ball has reported.
            const size_t before = _source->rawResults.size();
            // The handle tests false once the ball is destroyed, which the raw reference could not
            // show. When that happens the loop ends and last keeps the position from the frame
            // before.
            const engine::Handle<game::Ball> thrown(&ball);
            glm::vec3 last = thrown->GetTransform().Position();
            float farthest = last.z;
            for (int frame = 0; frame < FRAMES_PER_THROW && _source->rawResults.size() == before; ++frame) {
                _engine.Step(FRAME_SECONDS);
                if (!thrown) break;
                last = thrown->GetTransform().Position();
                // The greatest z is tracked apart from the last one, because a ball that reached
                // the board may roll back before it reports.
                farthest = std::max(farthest, last.z);
            }
            EXPECT_GT(_source->rawResults.size(), before) << angle << ", " << pixels << " px: no result";
            const int32_t value = _source->rawResults.size() > before ? _source->rawResults.back() : 0;
            // The point starts with no hole (-1). It counts as short of the board only when it
            // scored nothing and never got as far as the board's z.
            SweepPoint point{pixels, -1, value == 0 && farthest < laneEnd};
            for (size_t hole = 0; hole < holes.size(); ++hole) {
                const glm::vec3 centre = holes[hole]->GetGameObject().Parent()->GetTransform().Position();
                // Value and distance must both match: the value alone cannot separate two holes
                // worth the same, and the distance alone would count a ball that only passed
                // nearby.
                if (value > 0 && holes[hole]->GetBallArea()->GetValue() == value &&
                    glm::distance(centre, last) < HOLE_REACH)
                    point.hole = static_cast<int>(hole);
            }
            // The ball is gone at the end of the frame it reported in.
            _engine.Step(FRAME_SECONDS);
            sweep.points.push_back(point);
        }
        return sweep;
    }

    std::filesystem::path _dataDirectory;
    // Declared before _engine, which binds to the object it owns; members are initialised in order
    // of declaration.
    std::unique_ptr<engine::Engine> _engineOwner = std::make_unique<engine::Engine>(
        engine::EngineSettings::Deterministic());
    engine::Engine& _engine = *_engineOwner;
    std::unique_ptr<app::GameApplication> _application;
    // Not owned here: the component belongs to an object in the in-game scene.
    game::test::TestCompetitor* _source = nullptr;
};

struct BoardSweepCase {
    const char* name;
    int32_t board;
};

class BoardSwipeRange : public SwipeRange, public ::testing::WithParamInterface<BoardSweepCase> {};

// Straight swipes, and swipes aimed at the board's leftmost and rightmost holes: every length from
// the shortest to the longest swipe that counts, in 10 px steps.
TEST_P(BoardSwipeRange, EveryLengthFromTheShortestToTheLongestSwipeCounts) {
    Launch(GetParam().board);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<game::BallPoint*> holes = Holes();
    auto x = [](const game::BallPoint* hole) { return hole->GetTransform().Position().x; };
    // Yields iterators into holes, from which the hole numbers follow by subtracting begin().
    const auto [leftmost, rightmost] = std::minmax_element(
        holes.begin(), holes.end(), [&](const game::BallPoint* a, const game::BallPoint* b) { return x(a) < x(b); });
    const int left = static_cast<int>(leftmost - holes.begin());
    const int right = static_cast<int>(rightmost - holes.begin());

    // A braced list is evaluated left to right, so the three sweeps run in this order, one after
    // the other in the same game.
    std::vector<Sweep> sweeps{
        SweepAt("straight", {0.0f, 1.0f}),
        SweepAt(fmt::format("at hole {}", left), DirectionTo((*leftmost)->GetTransform().Position())),
        SweepAt(fmt::format("at hole {}", right), DirectionTo((*rightmost)->GetTransform().Position()))};
    std::vector<float> distances;
    const glm::vec3 foot = Boards().CurrentLevel()->GetTransform().Position();
    // Distance along z from the board's own position, in the same order as holes so that hole
    // numbers index both.
    for (const game::BallPoint* hole : holes) distances.push_back(hole->GetTransform().Position().z - foot.z);

    const std::vector<std::string> problems = game::test::CheckSweeps(sweeps, distances, {left, right});
    std::string picture;
    // The picture of all sweeps is printed only when a problem was found, to show the pattern
    // around it.
    for (const Sweep& sweep : sweeps) picture += fmt::format("\n  {:10} {}", sweep.angle, game::test::Describe(sweep));
    EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n")) << picture;
}

// Each case's name ends the test's name, and through SetUp also the name of its data folder, so
// the names must differ.
INSTANTIATE_TEST_SUITE_P(Boards, BoardSwipeRange,
                         ::testing::Values(BoardSweepCase{"FirstBoard", 0}, BoardSweepCase{"SecondWorld", 8},
                                           BoardSweepCase{"FifthWorld", 23}, BoardSweepCase{"EndGame", 41}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
