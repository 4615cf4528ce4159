// Whole levels in the real scenes, played through the pointer by the autoplayer.

#include "tests/app/ProgramRun.h"
#include "tests/support/TestAssets.h"

#include "app/AutoPlayer.h"
#include "app/GameApplication.h"
#include "game/AI/AI.h"
#include "game/AI/AIInitializer.h"
#include "game/Area/BallArea.h"
#include "game/Area/BallPoint.h"
#include "game/Ball/Ball.h"
#include "game/Board/BoardManager.h"
#include "game/Board/BoardScorePointsContainer.h"
#include "game/Board/ForceReferenceManager.h"
#include "game/Competitor/Competitor.h"
#include "game/Content/LeagueContentLoader.h"
#include "game/Data/AlternateLevelSaveData.h"
#include "game/Data/LevelProgressionData.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/IngameUtils/PlayerInitializer.h"
#include "game/LeagueSystem/RankingData.h"
#include "game/LeagueSystem/RankingGenerator.h"
#include "game/MatchContracts/IScoreManager.h"
#include "game/Player/Player.h"
#include "game/Query/QueryService.h"
#include "game/Save/ISaveSystem.h"
#include "game/Save/SaveSerializer.h"
#include "game/Scenes/SceneNames.h"
#include "game/Scopes/SceneLoader.h"
#include "game/Score/LevelEndTicketDataContainerSO.h"
#include "game/Score/LevelEndTicketDataManager.h"
#include "game/UI/ScoreUIHorizontalGrid.h"
#include "game/UI/ScoreUIManager.h"
#include "game/UI/ScoreUIVerticalGrid.h"
#include "game/Wallet/WalletSaveData.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedPointerSource.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <sstream>

namespace {

using game::GameStateType;

// A fixed step, whatever the speed of the machine, so frame counts below convert to game time: 600
// frames are 10 seconds.
constexpr double FRAME_SECONDS = 1.0 / 60.0;
// 144000 frames, or 40 minutes of game time: a run that gets stuck ends in a failed assertion
// instead of looping for ever.
constexpr int MAX_FRAMES = 60 * 60 * 40;

// What one level announced, as the buses carried it.
struct LevelRecord {
    int levelStarts = 0;
    // Stays 0 while the level is still being played, which is how the tests wait for a level or
    // skip an unfinished one. It is a count so that an end announced twice shows as 2.
    int levelEnds = 0;
    game::LevelEndInitArgs end;
    size_t opponents = 0;
    // The address serves as the key, and opponents go with their match: once a level is over, use
    // the pointers only for lookups and do not dereference them.
    std::map<const game::IScoreSource*, std::vector<int32_t>> results;
    // Tie-break rounds the source was named in; each one owes a ball on top of the usual five.
    std::map<const game::IScoreSource*, int> tieBreakBalls;
    std::map<const game::IScoreSource*, int32_t> refereeTotals;  // asked at the level end
    bool opponentsAnnounced = false;
    std::string boardName;  // the board standing when the level started
};

// Runs the real application on a deterministic engine and listens in. A test writes the saves it
// wants loaded, calls Start, then steps frame by frame; the first frames look for the event bus,
// and from then on the handlers fill one LevelRecord per level for the test to read.
class FullMatch : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        // The test name and process id keep tests that run at the same time out of each other's
        // saves.
        _dataDirectory = std::filesystem::temp_directory_path() /
                         ("ballgame-fullmatch-" +
                          std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                          std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would otherwise be loaded as this
        // test's progress.
        std::filesystem::remove_all(_dataDirectory);
        // The helpers write with ofstream, which does not create missing folders.
        std::filesystem::create_directories(_dataDirectory / "Saves");
    }

    void TearDown() override {
        // Users go before what they use: the subscriptions first, as they point at this fixture
        // and the bus, then the autoplayer, then the application, and the engine they were built
        // on last. A test that has already reset some of these loses nothing, since resetting an
        // empty pointer does nothing.
        _observed.clear();
        _player.reset();
        _application.reset();
        // The engine finishes the saves still being written before the folder goes.
        _engineOwner.reset();
        // With an error code the removal reports failure without throwing, so a leftover file
        // cannot break the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(_dataDirectory, ignored);
        engine::Log::SetStderrEnabled(true);
    }

    // The temporary stream closes at the end of its statement, so the file is complete before
    // Start is called. Index 4, for example, places the run one win short of the bonus board at 5.
    void WriteBoardIndex(int32_t index) {
        game::LevelProgressionData record;
        record.currentRawBoardIndex = index;
        std::ofstream(_dataDirectory / "Saves" / "LevelProgressionData.json")
            << game::SaveSerializer::ToJsonText(record);
    }

    // Reads the file and not the running game, so it shows what has reached the disk. It gives -1
    // when the text holds no record, which matches none of the indices expected here.
    int32_t SavedBoardIndex() const {
        std::ifstream file(_dataDirectory / "Saves" / "LevelProgressionData.json");
        std::stringstream text;
        text << file.rdbuf();
        auto record = game::SaveSerializer::FromJsonText<game::LevelProgressionData>(text.str());
        return record ? record->currentRawBoardIndex : -1;
    }

    // One seed feeds both the game and the autoplayer, so a test's course hangs on that single
    // number. No frame runs here: _events and _flow are still null on return.
    void Start(uint64_t seed, int levels) {
        _application = std::make_unique<app::GameApplication>(
            _engine, app::GameOptions{.dataDirectory = _dataDirectory,
                                      .seed = seed,
                                      .assetsDirectory = game::test::AssetsDirectory(),
                                      .wallClockFollowsFrames = true});
        _application->Start();
        // The engine's input owns the source; the fixture keeps a plain pointer that is valid only
        // as long as the engine.
        _pointer = &_engine.GetInput().AddSource(std::make_unique<engine::ScriptedPointerSource>());
        _player = std::make_unique<app::AutoPlayer>(_engine, *_pointer, seed, levels, [this](const std::string& line) {
            // The free-ticket claims print lines of their own.
            if (line.starts_with("level ")) _lines.push_back(line);
        });
    }

    // One frame; the autoplayer acts only when asked to.
    void Step(bool autoplay = true) {
        // The autoplayer goes first so that what it puts on the pointer is there for the frame
        // about to run.
        if (autoplay) _player->BeforeFrame();
        _engine.Step(FRAME_SECONDS);
        // A fatal assertion leaves only this function. Loops around Step have to ask
        // HasFatalFailure themselves, or they would go on stepping after a failure.
        ASSERT_FALSE(_player->HasFailed()) << _player->Failure();
        // Retried each frame until the bus is found; after that it is skipped, so no handler is
        // subscribed twice.
        if (!_events) Observe();
    }

    // Plays until the autoplayer has finished `levels` more levels and is back in the menu.
    void PlayLevels() {
        for (int frame = 0; frame < MAX_FRAMES && !_player->IsFinished(); ++frame) {
            Step();
            if (HasFatalFailure()) return;
        }
        // Tells a finished run from one that merely used up the frame limit.
        ASSERT_TRUE(_player->IsFinished());
        for (int frame = 0; frame < 10; ++frame) Step();  // saves land, destroyed objects go
    }

    // Leaves everything untouched while the first scene or its scope does not exist yet. It has to
    // succeed before the flow enters the main menu for the first time, because the cycle test
    // expects that entry as the first recorded state.
    void Observe() {
        engine::Scene* first = _engine.GetWorld().FindScene(game::FIRST_SCENE);
        if (!first || !first->GetScope()) return;
        _events = &first->GetScope()->Resolve<game::IEventAggregator>();
        _flow = &first->GetScope()->Resolve<game::GameFlow>();
        _observed.push_back(_events->Subscribe<game::LevelStartEvent, &FullMatch::OnLevelStart>(*this));
        _observed.push_back(_events->Subscribe<game::AnySourceScoredEvent, &FullMatch::OnScored>(*this));
        _observed.push_back(_events->Subscribe<game::TieBreakStartEvent, &FullMatch::OnTieBreak>(*this));
        _observed.push_back(_events->Subscribe<game::LevelEndInitEvent, &FullMatch::OnLevelEnd>(*this));
        _observed.push_back(_events->Subscribe<game::AIInitializationCompleteEvent, &FullMatch::OnOpponents>(*this));
        _observed.push_back(_flow->Fsm().OnStateChanged.Subscribe(
            engine::Delegate<void(GameStateType, GameStateType)>::Bind<&FullMatch::OnStateChanged>(*this)));
    }

    // FindScene can give null and this does not check, so call it only while the game scene is
    // loaded, as it is during a match.
    engine::Scene& Ingame() { return *_engine.GetWorld().FindScene(game::SceneLoader::GAME_SCENE); }

    void OnStateChanged(GameStateType, GameStateType current) {
        _states.push_back(current);
        // The state is recorded before the hook runs, so a hook that reads _states already finds
        // Gameplay at its end.
        if (current == GameStateType::Gameplay && _onGameplay) _onGameplay();
    }
    // Opens the record that the other handlers reach through _levels.back(). The start therefore
    // has to arrive before that level's opponents, scores, tie-breaks and end; with no record yet,
    // back() would be undefined.
    void OnLevelStart(const game::LevelStartArgs&) {
        _levels.emplace_back();
        ++_levels.back().levelStarts;
        auto* boardManager = Ingame().FindComponent<game::BoardManager>();
        // Kept as a copied string because another board may stand by the time the test looks. It
        // stays empty when no board was found.
        if (boardManager && boardManager->CurrentLevel())
            _levels.back().boardName = boardManager->CurrentLevel()->Name();
    }
    void OnScored(const game::ScoreArgs& args) { _levels.back().results[args.Source].push_back(args.Score); }
    void OnTieBreak(const game::TieBreakStartArgs& args) {
        // Two rounds between the same two leaders leave each of them at 2, so seven results are
        // expected from both.
        for (const game::IScoreSource* source : args.Competitors) ++_levels.back().tieBreakBalls[source];
    }
    void OnOpponents(const game::AIInitializationCompleteArgs& args) {
        _levels.back().opponents = args.ais.size();
        // Kept apart from the number, because an announcement of zero opponents and no
        // announcement at all would both leave 0.
        _levels.back().opponentsAnnounced = true;
    }
    void OnLevelEnd(const game::LevelEndInitArgs& args) {
        LevelRecord& level = _levels.back();
        ++level.levelEnds;
        level.end = args;
        auto& referee = Ingame().GetScope()->Resolve<game::IScoreManager>();
        // The referee is asked now, while the sources are still alive to be passed to it. Sources
        // without a single result are not in the map and get no total.
        for (const auto& [source, results] : level.results)
            level.refereeTotals[source] = referee.GetTotalScore(*source);
    }

    // Plays until a win reaches index 5 and the bonus level after it has ended.
    void PlayUntilTheBonusLevelEnds() {
        auto bonusLevelPlayed = [this] {
            // Looks for a neighbouring pair: a win that arrived at 5, then a level that has ended.
            // Starting from 4, a loss (still 4), a win (5) and a finished bonus level satisfy it
            // at the third record. The bound is written i + 1 < size because size - 1 would wrap
            // round on an empty list.
            for (size_t i = 0; i + 1 < _levels.size(); ++i)
                if (_levels[i].end.LevelEndStatus == game::LevelEndStatus::Win && _levels[i].end.LevelIndex == 5 &&
                    _levels[i + 1].levelEnds > 0)
                    return true;
            return false;
        };
        // Stops on the frame in which the bonus level ends, before another level can open. Callers
        // rely on this when they take the last two records as the won level and the bonus level.
        for (int frame = 0; frame < MAX_FRAMES && !bonusLevelPlayed(); ++frame) {
            Step();
            ASSERT_FALSE(HasFatalFailure());
        }
        ASSERT_TRUE(bonusLevelPlayed());
    }

    // Every competitor threw five balls plus one per tie-break round it took part in, and the
    // referee's totals are the sums of the announced results.
    static void ExpectConsistent(const LevelRecord& level) {
        EXPECT_EQ(level.levelStarts, 1);
        EXPECT_EQ(level.levelEnds, 1);
        for (const auto& [source, results] : level.results) {
            // A source that was in no tie-break has no entry, and find lets that count as 0 extra
            // balls. With one round the competitor owes 5 + 1 = 6 results.
            const auto tieBreak = level.tieBreakBalls.find(source);
            const int extra = tieBreak == level.tieBreakBalls.end() ? 0 : tieBreak->second;
            EXPECT_EQ(results.size(), static_cast<size_t>(5 + extra));
            EXPECT_EQ(level.refereeTotals.at(source), std::accumulate(results.begin(), results.end(), 0));
        }
    }

    std::filesystem::path _dataDirectory;
    // Held by pointer so that it can be destroyed before the fixture is, which is what makes
    // pending saves finish. It must stay declared above _engine, which is initialised from it.
    std::unique_ptr<engine::Engine> _engineOwner = std::make_unique<engine::Engine>(
        engine::EngineSettings::Deterministic());
    // Bound once and left dangling when the owner is reset, so nothing may go through it after
    // that.
    engine::Engine& _engine = *_engineOwner;
    std::unique_ptr<app::GameApplication> _application;
    std::unique_ptr<app::AutoPlayer> _player;
    engine::ScriptedPointerSource* _pointer = nullptr;
    game::IEventAggregator* _events = nullptr;
    game::GameFlow* _flow = nullptr;
    std::vector<engine::Subscription> _observed;  // the events and state changes watched
    std::vector<GameStateType> _states;
    std::vector<LevelRecord> _levels;
    std::function<void()> _onGameplay;  // at every Gameplay entry
    // This flag and the next start at the value the test refuses, so a hook that never met a bonus
    // board fails the test instead of passing unnoticed.
    bool _bonusBoardShown = false;
    bool _alternateBoardShown = true;
    std::set<int32_t> _bonusValues;   // of the bonus board's holes and collectibles
    std::vector<std::string> _lines;  // the autoplayer's
};

TEST_F(FullMatch, OneLevelRunsTheWholeCycleAndSavesTheBoardIndex) {
    Start(11, 1);
    PlayLevels();
    ASSERT_FALSE(HasFatalFailure());

    // The whole list is compared, so a skipped, repeated or additional state fails. It also shows
    // that the ten extra frames after the level did not start another search.
    EXPECT_EQ(_states,
              (std::vector<GameStateType>{GameStateType::MainMenu, GameStateType::SearchPlayer, GameStateType::Gameplay,
                                          GameStateType::LevelEnd, GameStateType::MainMenu}));
    ASSERT_EQ(_levels.size(), 1u);
    const LevelRecord& level = _levels[0];
    ExpectConsistent(level);
    EXPECT_EQ(level.opponents, 2u);
    EXPECT_EQ(level.results.size(), 3u);
    EXPECT_EQ(level.boardName, "Board_0");

    // The test accepts either outcome and derives the rest from it: a win must give index 1 in the
    // event, in the file and in the name Board_1, a loss 0 in all three.
    const int32_t expectedIndex = level.end.LevelEndStatus == game::LevelEndStatus::Win ? 1 : 0;
    EXPECT_EQ(level.end.LevelIndex, expectedIndex);
    EXPECT_EQ(SavedBoardIndex(), expectedIndex);

    // Back in the menu: the opponents are gone and the board of the new index stands.
    EXPECT_TRUE(Ingame().FindComponents<game::AI>().empty());
    auto* boardManager = Ingame().FindComponent<game::BoardManager>();
    ASSERT_NE(boardManager, nullptr);
    ASSERT_NE(boardManager->CurrentLevel(), nullptr);
    EXPECT_EQ(boardManager->CurrentLevel()->Name(), "Board_" + std::to_string(expectedIndex));
}

TEST_F(FullMatch, AWinAdvancesTheBoardIndexAndALossKeepsIt) {
    Start(1, 10);
    auto seen = [this](game::LevelEndStatus status) {
        return std::any_of(_levels.begin(), _levels.end(), [status](const LevelRecord& level) {
            return level.levelEnds > 0 && level.end.LevelEndStatus == status;
        });
    };
    // Goes on past the first win and the first loss until the menu is back, since the save is read
    // afterwards. _flow is null in the first frames; it is touched only once both outcomes were
    // seen, and by then the bus and the flow have been found.
    for (int frame = 0; frame < MAX_FRAMES && !(seen(game::LevelEndStatus::Win) && seen(game::LevelEndStatus::Lose) &&
                                                _flow->Fsm().IsInState(GameStateType::MainMenu));
         ++frame) {
        Step();
        ASSERT_FALSE(HasFatalFailure());
    }
    for (int frame = 0; frame < 10; ++frame) Step();
    // Ten levels may run out without both outcomes, and then there would be nothing to compare.
    ASSERT_TRUE(seen(game::LevelEndStatus::Win));
    ASSERT_TRUE(seen(game::LevelEndStatus::Lose));

    // Replays the index from the outcomes alone. A win, a loss and a win must announce 1, 1 and 2.
    int32_t index = 0;
    for (const LevelRecord& level : _levels) {
        // A level that has only just begun has no outcome to replay.
        if (level.levelEnds == 0) continue;
        ExpectConsistent(level);
        // Every fifth win opens a new world on a bonus board.
        if (level.boardName.starts_with("BonusBoard_")) {
            EXPECT_TRUE(index > 0 && index % 5 == 0) << level.boardName << " at index " << index;
        } else {
            EXPECT_EQ(level.boardName, "Board_" + std::to_string(index));
        }
        // The board name was checked against the index before the level, while the event carries
        // the one after it, so the step belongs between the two checks. A win on a bonus board
        // counts like any other.
        if (level.end.LevelEndStatus == game::LevelEndStatus::Win) ++index;
        EXPECT_EQ(level.end.LevelIndex, index);
    }
    EXPECT_EQ(SavedBoardIndex(), index);
}

// The player's own swipes through the pointer: aimed at a hole with the calibrated speed, too short
// to throw, and as long as a swipe counts, which ends in the farthest hole straight ahead, not over
// the board.
TEST_F(FullMatch, SwipesThroughThePointerScoreWhatTheyReach) {
    Start(4, 1);
    // From here on the test steps without the autoplayer, so each ball thrown is one of its own.
    // The _flow test comes first because the flow is not known in the opening frames.
    for (int frame = 0; frame < MAX_FRAMES && !(_flow && _flow->Fsm().IsInState(GameStateType::Gameplay)); ++frame) {
        Step();
        ASSERT_FALSE(HasFatalFailure());
    }
    game::Player& player = *Ingame().FindComponent<game::PlayerInitializer>()->GetPlayer();
    auto* boardManager = Ingame().FindComponent<game::BoardManager>();
    ASSERT_NE(boardManager->GetBoardScorePointsContainer(), nullptr);

    // The farthest hole straight ahead of the player.
    game::BallPoint* target = nullptr;
    // A hole within 0.3 of the centre line counts as straight ahead, and the largest z is the
    // farthest.
    for (const auto& point : boardManager->GetBoardScorePointsContainer()->BallScorePoints()) {
        const glm::vec3 position = point->GetTransform().Position();
        if (std::abs(position.x) < 0.3f && (!target || position.z > target->GetTransform().Position().z))
            target = point.Get();
    }
    ASSERT_NE(target, nullptr);
    const glm::vec3 targetPosition = target->GetTransform().Position();
    const float speed = boardManager->GetForceReferenceManager()->GetForceForTarget(targetPosition);

    // Throws one ball and returns its result, or -1 when none arrived in time. A new result is
    // recognised by the list growing, so a ball worth the same as the one before still counts.
    auto throwAndWait = [&](glm::vec2 from, glm::vec2 to) {
        const size_t before = _levels.back().results[&player].size();
        for (int frame = 0;
             frame < 600 && !(player.CurrentBall() && !player.CurrentBall()->GetGameObject().ActiveSelf()); ++frame)
            Step(false);
        // The current frame has already run, so the swipe begins with the next one.
        _pointer->Swipe(_engine.GetTime().FrameCount() + 1, from, to, 6);
        // Twelve seconds of game time is the limit for the ball to roll out and be scored.
        for (int frame = 0; frame < 60 * 12 && _levels.back().results[&player].size() == before; ++frame) Step(false);
        const auto& results = _levels.back().results[&player];
        return results.size() > before ? results.back() : -1;
    };

    const auto aimed = app::AutoPlayer::PlanSwipe(Ingame(), player.CurrentBall()->GetTransform().Position(),
                                                  targetPosition, speed);
    // PlanSwipe may find no swipe, and the two screen points are read from the optional just
    // below.
    ASSERT_TRUE(aimed.has_value());
    EXPECT_EQ(throwAndWait(aimed->first, aimed->second), target->GetBallArea()->GetValue());
    // From 300 to 380 is 80 px, so the wait runs through its 720 frames and gives -1. The swipe
    // after it covers 700 px.
    EXPECT_EQ(throwAndWait({540, 300}, {540, 380}), -1) << "a swipe shorter than 100 px throws nothing";
    EXPECT_EQ(throwAndWait({540, 300}, {540, 1000}), target->GetBallArea()->GetValue()) << "a full swipe";
}

TEST_F(FullMatch, TheFifthWonBoardOpensABonusBoardPlayedAlone) {
    // The next win makes the index 5, a multiple of 5, and that is what opens the bonus board.
    WriteBoardIndex(4);
    // More levels than needed, because each loss plays the same board again before the win comes.
    Start(5, 12);
    PlayUntilTheBonusLevelEnds();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(_levels.size(), 2u);
    const LevelRecord& won = _levels[_levels.size() - 2];
    const LevelRecord& bonus = _levels.back();
    EXPECT_EQ(won.end.LevelIndex, 5);
    ExpectConsistent(bonus);
    EXPECT_EQ(bonus.boardName, "BonusBoard_1");  // the second world's
    EXPECT_FALSE(bonus.opponentsAnnounced);
    EXPECT_EQ(bonus.results.size(), 1u);
    EXPECT_EQ(bonus.end.LevelEndStatus, game::LevelEndStatus::Win);
    // The bonus win counts too and moves the index from 5 to 6.
    EXPECT_EQ(bonus.end.LevelIndex, 6);
    // The bonus level went straight from the menu into play.
    const auto lastMenu = std::find(_states.rbegin() + 1, _states.rend(), GameStateType::MainMenu);
    ASSERT_NE(lastMenu, _states.rend());
    // Stepping a reverse iterator back moves forward in time, so this is the state entered right
    // after that menu. In a level with opponents SearchPlayer would stand here.
    EXPECT_EQ(*(lastMenu - 1), GameStateType::Gameplay);
}

// The root scope's save system goes with the world at exit; saves still waiting for an earlier
// write of their file are written before the program ends, the last one winning.
TEST_F(FullMatch, QuickSavesJustBeforeExitReachTheFile) {
    Start(1, 1);
    // Steps the engine directly: the autoplayer stays idle, and the frames serve only to bring up
    // the first scene and its scope.
    for (int frame = 0; frame < 5; ++frame) _engine.Step(FRAME_SECONDS);
    auto& saves = _engine.GetWorld().FindScene(game::FIRST_SCENE)->GetScope()->Resolve<game::ISaveSystem>();
    auto record = std::make_shared<game::LevelProgressionData>();
    // No frame runs between the two saves, so the second is requested while the first may still be
    // on its way to the disk.
    for (int32_t index : {1, 2}) {
        record->currentRawBoardIndex = index;
        saves.Save(record);
    }
    _player.reset();
    _application.reset();
    // The file is read only after this, as destroying the engine is what waits for the writes. The
    // saves reference above is dead from here on.
    _engineOwner.reset();
    EXPECT_EQ(SavedBoardIndex(), 2);
}

// With the alternate board bought and switched on, the bonus board is still the board that stands
// and is played: shown, and every ball ends on its own holes and collectibles.
TEST_F(FullMatch, TheBonusBoardIsPlayedOnItsOwnHolesWithTheAlternateBoardOn) {
    WriteBoardIndex(4);
    game::AlternateLevelSaveData alternate;
    alternate.Purchased = true;
    alternate.IsEnabled = true;
    std::ofstream(_dataDirectory / "Saves" / "AlternateLevelSaveData.json")
        << game::SaveSerializer::ToJsonText(alternate);
    Start(5, 12);
    // Set before the first frame, so no entry into Gameplay is missed. The hook returns early on
    // normal boards, which keeps their hole values out of the set that the bonus results are
    // checked against.
    _onGameplay = [this] {
        auto* boardManager = Ingame().FindComponent<game::BoardManager>();
        engine::GameObject* board = boardManager ? boardManager->CurrentLevel() : nullptr;
        if (!boardManager || !boardManager->IsBonusBoard() || !board) return;
        // Looks at the parents too: a board that is active itself but hangs under a hidden parent
        // counts as not shown.
        _bonusBoardShown = board->ActiveInHierarchy();
        engine::GameObject* alternateBoard = Ingame().FindByPath("InGameArea/AlternateBoardParent");
        _alternateBoardShown = alternateBoard && alternateBoard->ActiveInHierarchy();
        for (const game::BallArea* area : board->GetComponentsInChildren<game::BallArea>(true))
            _bonusValues.insert(area->GetValue());
    };
    PlayUntilTheBonusLevelEnds();
    ASSERT_FALSE(HasFatalFailure());

    const LevelRecord& bonus = _levels.back();
    EXPECT_EQ(bonus.boardName, "BonusBoard_1");
    EXPECT_TRUE(_bonusBoardShown);
    EXPECT_FALSE(_alternateBoardShown);
    // Also guards the next line, which takes the first entry of the map as the player's.
    ASSERT_EQ(bonus.results.size(), 1u);
    const std::vector<int32_t>& results = bonus.results.begin()->second;
    int scoring = 0;
    for (int32_t result : results) {
        // A ball that earned nothing says nothing about which board it rolled on.
        if (result == 0) continue;
        // With a hole worth 50, both 50 and 100 are accepted below. The evenness test keeps 101
        // out, which integer division would also turn into 50.
        ++scoring;
        // A strike doubles a result.
        EXPECT_TRUE(_bonusValues.count(result) || (result % 2 == 0 && _bonusValues.count(result / 2))) << result;
    }
    // Without a minimum, a run in which each ball scored 0 would pass the loop above without
    // testing anything.
    EXPECT_GE(scoring, 3) << "the balls roll on the bonus board's holes";
}

// The level end and the league in the real scenes: the score board follows every ball, the
// tickets are those of the place and the board index (or the bonus total), the league record after
// each level is sound, and first place promotes into a fresh leaderboard of 17 rows.
class FullMatchLeague : public FullMatch {
protected:
    // A saved league record in league 0 with the player on 100 points, not yet flagged: the first
    // win, or a win after a loss, reaches first place.
    void WriteLeagueRecord() {
        const game::LeagueContent league = game::LoadLeagueContent(game::test::AssetsDirectory());
        game::RankingData record;
        record.UseTables(*league.tables);
        record.BotNames = league.tables->BotNames;
        record.PlayerName = "YOU";
        record.ScoreReward = 20;
        record.TicketReward = 30;
        record.TargetScore = 100;
        game::QueryService queries;
        engine::Random random(3);
        // The fixed random seed gives the same rival rows in each run, so the way to first place
        // does not change.
        game::RankingGenerator(queries, random, league.tables->BotNames).CreateNewRanking(record);
        record.PlayerScore = 100;
        // Relies on a new ranking having the player's row at the end. The score is held twice, in
        // the record and in the row, and both have to be set alike.
        record.RankItems.back().score = 100;
        // The sort is stable, so the player, coming from the last row, stays behind any rival who
        // also has 100 points.
        std::stable_sort(record.RankItems.begin(), record.RankItems.end(),
                         [](const game::RankItem& a, const game::RankItem& b) { return a.score > b.score; });
        for (size_t i = 0; i < record.RankItems.size(); ++i) {
            // The order is the 0-based position after sorting and has to be rewritten for each
            // row, since the rows have moved.
            record.RankItems[i].order = static_cast<int32_t>(i);
            if (record.RankItems[i].name == "YOU") record.PlayerOrder = static_cast<int32_t>(i);
        }
        std::ofstream(_dataDirectory / "Saves" / "RankingData.json") << game::SaveSerializer::ToJsonText(record);
    }

    static constexpr int32_t START_TICKETS = 40;

    void WriteWallet(int32_t tickets) {
        game::WalletSaveData wallet;
        // The same key is read back at the end of the league test to compare the balance.
        wallet.Currencies["1"] = tickets;
        app::test::WriteSave(_dataDirectory / "Saves" / "WalletSaveData.json", wallet);
    }

    // Each call parses the file afresh, so records taken after different levels are independent
    // snapshots.
    std::shared_ptr<game::RankingData> SavedLeague() const {
        std::ifstream file(_dataDirectory / "Saves" / "RankingData.json");
        std::stringstream text;
        text << file.rdbuf();
        return game::SaveSerializer::FromJsonText<game::RankingData>(text.str());
    }

    // Unchecked like Ingame: the interface scene has to be loaded.
    engine::Scene& Ui() { return *_engine.GetWorld().FindScene(game::SceneLoader::UI_SCENE); }

    // After each frame of play: every competitor's row shows its announced results.
    void ExpectBoardFollowsTheResults() {
        // Outside Gameplay the competitors may be gone, and the loop below dereferences them for
        // their names.
        if (_levels.empty() || !_flow || !_flow->Fsm().IsInState(GameStateType::Gameplay)) return;
        auto* manager = Ui().FindComponent<game::ScoreUIManager>();
        auto* rows = Ui().FindComponent<game::ScoreUIVerticalGrid>();
        ASSERT_NE(manager, nullptr);
        const LevelRecord& level = _levels.back();
        for (const auto& [source, results] : level.results) {
            const game::ScoreUIHorizontalGrid* row = nullptr;
            // Rows are matched to competitors by entity name; handles whose row no longer exists
            // are passed over.
            for (const auto& handle : rows->ScoreUIHorizontalGrids())
                if (handle.Get() && handle.Get()->EntityName() == source->EntityName()) row = handle.Get();
            ASSERT_NE(row, nullptr);
            const auto tieBreak = level.tieBreakBalls.find(source);
            // Three results light three cells. With one tie-break, five results against six owed
            // light only four, and the sixth result brings the fifth cell back.
            const size_t owed = 5 + (tieBreak == level.tieBreakBalls.end() ? 0 : tieBreak->second);
            // A tied leader's last cell waits for its extra ball.
            const size_t lit = results.size() >= 5 && results.size() < owed ? 4 : std::min<size_t>(results.size(), 5);
            EXPECT_EQ(row->LitCellCount(), lit);
            // The total takes in tie-break balls as well, although the row has no more than five
            // cells for them.
            EXPECT_EQ(row->TotalText(), std::to_string(std::accumulate(results.begin(), results.end(), 0)));
        }
    }
};

TEST_F(FullMatchLeague, LevelEndsPayTheirTicketsAndMoveTheLeague) {
    WriteLeagueRecord();
    WriteWallet(START_TICKETS);
    WriteBoardIndex(3);  // two wins open a world: its bonus board pays its total
    Start(7, 8);
    // Read while the competitors live: the opponents go with their match.
    struct Order {
        int32_t place = -1;  // the player's, 0-based
        bool bonus = false;
        int32_t levelIndex = 0;
        int32_t playerTotal = 0;
    };
    std::vector<Order> orders;
    std::vector<int32_t> tickets;
    std::vector<std::shared_ptr<game::RankingData>> records;  // saved, at each return to the menu
    // Begins with one entry and gains another each time a level end is left, so back() is the
    // level in progress. After eight levels the ninth entry is simply unused.
    std::vector<int32_t> credits(1, 0);                       // paid into the wallet, per level end
    std::vector<int32_t> balances;  // the wallet by every credit and debit, at each return to the menu
    int32_t allCredits = 0;         // the level ends', the daily grant's and the free tickets'
    int32_t debits = 0;
    engine::Subscription orderWatch;
    engine::Subscription upgradeWatch;
    engine::Subscription creditWatch;
    engine::Subscription debitWatch;
    auto onCredit = [&](const game::CurrencyAddedArgs& args) {
        allCredits += args.Cost.Cost;
        // Credits outside the level end, such as the daily grant, go into the overall sum only;
        // counted here, they would spoil the comparison with the level's tickets.
        if (_flow && _flow->Fsm().IsInState(GameStateType::LevelEnd)) credits.back() += args.Cost.Cost;
    };
    auto onDebit = [&](const game::CurrencyRemovedArgs& args) { debits += args.Cost.Cost; };
    int upgrades = 0;
    auto onRankUpdate = [&](const game::RankUpdateArgs& args) { upgrades += args.IsLeagueUpgrade ? 1 : 0; };
    auto onOrder = [&](const game::LevelEndDataArgs& args) {
        auto& referee = Ingame().GetScope()->Resolve<game::IScoreManager>();
        // The place starts at -1, so a list without the player is caught later. A single
        // competitor marks a bonus board.
        Order order{-1, args.Competitors.size() == 1, args.LevelIndex, 0};
        for (size_t k = 0; k < args.Competitors.size(); ++k) {
            const game::Competitor& competitor = *args.Competitors[k];
            if (competitor.IsPlayer()) {
                order.place = static_cast<int32_t>(k);
                order.playerTotal = referee.GetTotalScore(competitor);
            }
            if (k > 0) {
                // The list must already be in order of total, best first; equal totals are
                // allowed.
                EXPECT_GE(referee.GetTotalScore(*args.Competitors[k - 1]), referee.GetTotalScore(competitor));
            }
        }
        orders.push_back(order);
    };
    bool inLevelEnd = false;
    for (int frame = 0; frame < MAX_FRAMES && !_player->IsFinished(); ++frame) {
        Step();
        ASSERT_FALSE(HasFatalFailure());
        // The bus appears only after some frames. Once the first subscription is active the block
        // is skipped, so each credit is counted once.
        if (_events && !orderWatch.IsActive()) {
            orderWatch = _events->Subscribe<game::LevelEndCompetitorDataEvent>(
                game::LevelEndCompetitorDataEvent::Handler::Bind(onOrder));
            upgradeWatch = _events->Subscribe<game::RankUpdateEvent>(
                game::RankUpdateEvent::Handler::Bind(onRankUpdate));
            creditWatch = _events->Subscribe<game::CurrencyAddedEvent>(
                game::CurrencyAddedEvent::Handler::Bind(onCredit));
            debitWatch = _events->Subscribe<game::CurrencyRemovedEvent>(
                game::CurrencyRemovedEvent::Handler::Bind(onDebit));
        }
        ExpectBoardFollowsTheResults();
        if (!_flow) continue;
        const bool levelEnd = _flow->Fsm().IsInState(GameStateType::LevelEnd);
        if (levelEnd && !inLevelEnd)
            tickets.push_back(Ui().FindComponent<game::LevelEndTicketDataManager>()->TicketAmount());
        // Leaving the level end closes the level's books: the saved league, the wallet as the
        // events have it, and a fresh credit entry for what follows.
        if (!levelEnd && inLevelEnd) {
            records.push_back(SavedLeague());
            credits.push_back(0);
            balances.push_back(START_TICKETS + allCredits - debits);
        }
        inLevelEnd = levelEnd;
    }
    ASSERT_TRUE(_player->IsFinished());
    // The loop below reads these lists side by side, so a missing or doubled entry would compare
    // one level with another.
    ASSERT_EQ(orders.size(), 8u);
    ASSERT_EQ(tickets.size(), 8u);
    ASSERT_EQ(records.size(), 8u);
    ASSERT_EQ(_lines.size(), 8u);
    for (int frame = 0; frame < 10; ++frame) Step(false);  // the last saves land

    const game::LevelEndTicketDataContainerSO table;
    bool promoted = false;
    int32_t league = 0;
    int claimsPaid = 0;
    for (size_t i = 0; i < orders.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        const int32_t place = orders[i].place;
        const bool bonus = orders[i].bonus;
        ASSERT_GE(place, 0);
        // A bonus board pays the player's total itself. Otherwise the amount is looked up by place
        // and by the board index after the level.
        EXPECT_EQ(tickets[i], bonus ? orders[i].playerTotal : table.GetCompetitorTickets(place, orders[i].levelIndex));

        const game::RankingData& record = *records[i];
        EXPECT_GE(record.PlayerScore, 0);
        // A negative order turns into a huge number in the cast and fails here too, before it is
        // used as an index.
        ASSERT_LT(static_cast<size_t>(record.PlayerOrder), record.RankItems.size());
        EXPECT_EQ(record.RankItems[static_cast<size_t>(record.PlayerOrder)].score, record.PlayerScore);
        for (size_t k = 0; k < record.RankItems.size(); ++k) {
            EXPECT_EQ(record.RankItems[k].order, static_cast<int32_t>(k));
            if (k > 0) {
                EXPECT_LE(record.RankItems[k].score, record.RankItems[k - 1].score);
            }
        }
        // Runs when the saved league rises above the last one seen. The new leaderboard has the
        // player last, at 0-based row 16 of 17, with no points and no upgrade pending.
        if (record.CurrentLeague > league) {
            promoted = true;
            EXPECT_EQ(record.CurrentLeague, 1);
            EXPECT_EQ(record.RankItems.size(), 17u);
            EXPECT_EQ(record.PlayerScore, 0);
            EXPECT_EQ(record.PlayerOrder, 16);
            EXPECT_FALSE(record.ReadyForLeagueUpgrade);
            league = record.CurrentLeague;
        }
        // The level's tickets times the claim's multiplier reach the wallet, or nothing after a
        // rematch (a loss left before the transfer); the line shows what was paid.
        std::smatch paid;
        ASSERT_TRUE(std::regex_search(_lines[i], paid, std::regex(R"(\| x (\d) \| wallet (\d+)$)"))) << _lines[i];
        const int32_t multiplier = std::stoi(paid[1]);
        EXPECT_GE(multiplier, 1);
        EXPECT_LE(multiplier, 5);
        // Nothing paid although tickets were due is the mark of a rematch. A level worth 0 tickets
        // is not one: it goes to the other branch, where 0 equals 0 times the multiplier.
        const bool rematch = credits[i] == 0 && tickets[i] > 0;
        if (rematch) {
            EXPECT_EQ(multiplier, 1);
            EXPECT_NE(_lines[i].find(" lose "), std::string::npos);
        } else {
            // With 30 tickets and a multiplier of 3, the level end has to credit 90.
            EXPECT_EQ(credits[i], tickets[i] * multiplier);
        }
        claimsPaid += multiplier > 1 ? 1 : 0;
        // The printed wallet comes from the program and the balance from the events alone, so a
        // payment without an event would show here.
        EXPECT_EQ(std::stoi(paid[2]), balances[i]);

        // The autoplayer's line ends with what the level end left.
        const std::string fields = " | place " + std::to_string(bonus ? 1 : place + 1) + " | tickets " +
                                   std::to_string(credits[i]) + " | league " + std::to_string(record.CurrentLeague) +
                                   " points " + std::to_string(record.PlayerScore) + " row " +
                                   std::to_string(record.PlayerOrder + 1) + " | x " + std::to_string(multiplier) +
                                   " | wallet " + paid[2].str();
        // Keeps the subtraction in the next line from wrapping round when the line is too short.
        ASSERT_GE(_lines[i].size(), fields.size());
        EXPECT_EQ(_lines[i].substr(_lines[i].size() - fields.size()), fields);
    }
    // The promotion is seen twice, as an event here and in the saved record below. Both depend on
    // how the seed plays out, so without them the checks inside the loop might never have run.
    ASSERT_GE(upgrades, 1) << "first place was never reached; pick another seed";
    EXPECT_TRUE(promoted);
    EXPECT_GE(claimsPaid, 1) << "no claim paid; pick another seed";
    // Tickets are conserved: the saved wallet is the start, plus every level's payment and every
    // other credit (the daily grant, the free tickets), minus what the shop spent.
    const auto saved = app::test::ReadSave<game::WalletSaveData>(_dataDirectory / "Saves" / "WalletSaveData.json");
    ASSERT_TRUE(saved);
    // Starting from 40, credits of 90 and debits of 50 would have to leave 80 in the file.
    EXPECT_EQ(saved->Currencies.at("1"), START_TICKETS + allCredits - debits);
}

}  // namespace
