/*
 * Drives the whole run from BeforeFrame, which queues pointer actions for the frame about to run
 * and does nothing more once the run has finished or failed. It first connects to the loaded
 * scenes, then acts by game state: shop, free tickets or play in the menu, throws in gameplay,
 * AutoLevelEnd after a level. Pauses and retries go through one shared field, _nextActionFrame.
 * Event callbacks collect the facts of a level as they occur; the report line is started at the
 * level end and completed on entering the main menu, when the payments can be read.
 */
#include "app/AutoPlayer.h"

#include "game/AI/AI.h"
#include "game/AI/AIInitializer.h"
#include "game/Area/BallPoint.h"
#include "game/Ball/Ball.h"
#include "game/Board/BoardManager.h"
#include "game/Board/BoardScorePointsContainer.h"
#include "game/Board/ForceReferenceManager.h"
#include "game/Competitor/Competitor.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/Event/InGame/RewardEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/FSM/State.h"
#include "game/FSM/StateHooks.h"
#include "game/FreeTicketReward/UI/FreeTicketButton.h"
#include "game/FreeTicketReward/UI/FreeTicketRewardUIManager.h"
#include "game/IngameUtils/PlayerInitializer.h"
#include "game/LeagueSystem/RankDataManager.h"
#include "game/LeagueSystem/RankingData.h"
#include "game/Monetization/UI/RewardedAdOverlay.h"
#include "game/Player/Player.h"
#include "game/Player/PlayerController.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Query/InGame/CurrencyQueries.h"
#include "game/Scenes/SceneNames.h"
#include "game/Scopes/SceneLoader.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/input/ScriptedPointerSource.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace app {
namespace {

using game::GameStateType;

// The throw's rule: speed grows with the swipe up to this length.
constexpr float MAX_SWIPE_PIXELS = 700.0f;
// The speed that belongs to a swipe of MAX_SWIPE_PIXELS; PlanSwipe uses the ratio of the two to
// turn a speed into a length.
constexpr float MAX_SWIPE_SPEED = 27.0f;
// Comfortably above the shortest accepted swipe (100 px on the 1920-pixel screen).
constexpr float MIN_PLANNED_SWIPE_PIXELS = 120.0f;
// Camera depth at which both ends of the swipe are turned into world points. It has to match the
// thrower's depth, or the planned heading differs from the thrown one.
constexpr float SWIPE_DEPTH = 10.0f;
constexpr glm::vec2 SWIPE_START{540.0f, 260.0f};
constexpr int SWIPE_FRAMES = 6;
// Pauses a person makes: after a state change, between throws, before continuing.
constexpr uint64_t FRAMES_AFTER_STATE_CHANGE = 45;
constexpr uint64_t FRAMES_BETWEEN_THROWS = 40;
constexpr uint64_t FRAMES_TO_READ_RESULT = 90;
// 1800 frames, half a minute at 60 frames a second, for the scenes to load and activate.
constexpr uint64_t FRAMES_TO_REACH_MENU = 60 * 30;

int32_t TotalOf(const game::Competitor& competitor) {
    const std::vector<int32_t> scores = competitor.GetScores();
    return std::accumulate(scores.begin(), scores.end(), 0);
}

}  // namespace

// The seed goes to AutoLevelEnd as well, which mixes in its own constant, so throws and level end
// answers draw from separate sequences. Scene and service pointers stay null until Connect
// succeeds.
AutoPlayer::AutoPlayer(engine::Engine& engine, engine::ScriptedPointerSource& pointer, uint64_t seed, int levels,
                       std::function<void(const std::string&)> print)
    : _engine(&engine),
      _pointer(&pointer),
      _random(seed ^ 0x5eed'a070'0001ull),
      _levels(levels),
      _print(print),
      _shopper(engine, pointer, print),
      _levelEnd(engine, pointer, seed) {}

AutoPlayer::~AutoPlayer() = default;

// Called again on each frame until it succeeds. Nothing is subscribed before the scene checks
// pass, and _gameFlow is set only after them, so a failed attempt leaves no subscription behind
// and a non-null _gameFlow means connected.
bool AutoPlayer::Connect() {
    engine::World& world = _engine->GetWorld();
    engine::Scene* first = world.FindScene(game::FIRST_SCENE);
    _firstScene = first;
    _ingameScene = world.FindScene(game::SceneLoader::GAME_SCENE);
    _uiScene = world.FindScene(game::SceneLoader::UI_SCENE);
    if (!first || !first->GetScope() || !_ingameScene || !_ingameScene->IsActivated() || !_uiScene ||
        !_uiScene->IsActivated())
        return false;
    _gameFlow = &first->GetScope()->Resolve<game::GameFlow>();
    _eventAggregator = &first->GetScope()->Resolve<game::IEventAggregator>();
    _levelEndInit = _eventAggregator->Subscribe<game::LevelEndInitEvent, &AutoPlayer::OnLevelEndInit>(*this);
    _onGameplayEnter = game::StateHooks::OnEnter(*_gameFlow, GameStateType::Gameplay,
                                                 game::StateCallback::Bind<&AutoPlayer::OnGameplayEnter>(*this));
    _competitorData =
        _eventAggregator->Subscribe<game::LevelEndCompetitorDataEvent, &AutoPlayer::OnLevelEndCompetitorData>(*this);
    // The main menu is entered after every exit callback of the level end, the promotion's too.
    _onMainMenuEnter = game::StateHooks::OnEnter(*_gameFlow, GameStateType::MainMenu,
                                                 game::StateCallback::Bind<&AutoPlayer::OnMainMenuEnter>(*this));
    _freeTicketsClaimed =
        _eventAggregator->Subscribe<game::FreeTicketRewardClaimedEvent, &AutoPlayer::OnFreeTicketsClaimed>(*this);
    _levelEnd.Connect(*_eventAggregator);
    return true;
}

void AutoPlayer::BeforeFrame() {
    const uint64_t frame = _engine->GetTime().FrameCount() + 1;  // the frame about to run
    if (HasFailed() || IsFinished()) return;
    if (!_gameFlow && !Connect()) {
        if (frame > FRAMES_TO_REACH_MENU) _failure = "the game did not reach its main menu";
        return;
    }
    auto& fsm = _gameFlow->Fsm();
    const bool inMenu = fsm.IsInState(GameStateType::MainMenu);
    // Must be stored before the second IsFinished test below: the run ends on the first frame seen
    // in the menu after the last level, unless a shop visit is still due.
    _backInMenu = inMenu;
    // A person looks at each new screen for a moment, the result of a level a little longer.
    std::optional<GameStateType> current;  // none before the first state is entered
    if (fsm.IsInState(fsm.CurrentState())) current = fsm.CurrentState();
    // A new state replaces whatever pause was pending. A state first seen at frame 200 is acted on
    // from 245, a level end from 290. Leaving the menu also allows one more free-ticket claim on
    // the next visit.
    if (current != _seenState) {
        _seenState = current;
        if (!inMenu) _freeTicketsTried = false;
        const bool levelEnd = current == GameStateType::LevelEnd;
        _nextActionFrame = frame + (levelEnd ? FRAMES_TO_READ_RESULT : FRAMES_AFTER_STATE_CHANGE);
    }
    if (IsFinished()) return;

    // Time outside the menu counts, the level end's screens and advertisements included. The start
    // frame is set by the play press and again on entering gameplay, so a rematch gets its full
    // allowance.
    if (!inMenu && frame - _levelStartFrame > static_cast<uint64_t>(MAX_FRAMES_PER_LEVEL)) {
        _failure = fmt::format("level {} did not end within {} frames", _levelsPlayed + 1, MAX_FRAMES_PER_LEVEL);
        return;
    }
    if (frame < _nextActionFrame) return;
    // Comes before the state's own actions because an advertisement can stand over the menu or the
    // level end, and a tap meant for the screen below must wait.
    if (WatchAdvertisement()) return;

    // IsDue stays true until the visit is over, so neither free tickets nor the play button is
    // touched while the shop is open. The shopper keeps its own pauses.
    if (inMenu && _shopper.IsDue(_levelsPlayed)) {
        _shopper.Step(_levelsPlayed, frame);
    } else if (inMenu) {
        // True can also mean that the button is not bound yet; the pause then spaces the attempts.
        if (ClaimFreeTickets()) {
            _nextActionFrame = frame + FRAMES_AFTER_STATE_CHANGE;
        } else if (PressButton("PlayButton")) {
            _levelStartFrame = frame;
            _nextActionFrame = frame + FRAMES_AFTER_STATE_CHANGE;  // one press, not one per frame
        }
    } else if (fsm.IsInState(GameStateType::Gameplay)) {
        // Sets the next pause itself, and only when a swipe was queued; otherwise it tries again
        // on the next frame.
        TryThrow();
    } else if (fsm.IsInState(GameStateType::LevelEnd)) {
        // A rematch starts another level: never after the last one.
        if (_levelEnd.Step(frame, _levelsPlayed < _levels)) _nextActionFrame = frame + FRAMES_AFTER_STATE_CHANGE;
    }
}

bool AutoPlayer::PressButton(const char* objectName) { return PressButtonIn(*_uiScene, objectName); }

bool AutoPlayer::PressButtonIn(engine::Scene& scene, const char* objectName) {
    engine::Button* button = FindButton(scene, objectName);
    if (!button) return false;
    // The transform needs no null check here, since FindButton returns only buttons that have one.
    _pointer->Tap(_engine->GetTime().FrameCount() + 1,
                  button->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect().Center());
    return true;
}

engine::Button* AutoPlayer::FindButton(engine::Scene& scene, const char* objectName) {
    for (engine::Button* button : scene.FindComponents<engine::Button>(false)) {
        if (button->GetGameObject().Name() != objectName || !button->CanAct()) continue;
        if (button->GetGameObject().GetComponent<engine::RectTransform>()) return button;
    }
    return nullptr;
}

// Looks in the first scene, where the overlay's buttons are, and not in the UI scene. The close
// button is pressed as soon as it can act. While only the skip button can act, the result is true
// without a press, which holds back the caller's other actions.
bool AutoPlayer::WatchAdvertisement() {
    if (PressButtonIn(*_firstScene, game::RewardedAdOverlay::CLOSE_BUTTON)) {
        _nextActionFrame = _engine->GetTime().FrameCount() + 1 + FRAMES_AFTER_STATE_CHANGE;
        return true;
    }
    // The skip button stands until the close button may be pressed.
    return FindButton(*_firstScene, game::RewardedAdOverlay::SKIP_BUTTON) != nullptr;
}

// The flag is set only by a press that was queued, so a button that is not ready is looked at
// again on later frames, while a claimed one lets the menu go on to the play button.
bool AutoPlayer::ClaimFreeTickets() {
    if (_freeTicketsTried) return false;
    for (auto* manager : _uiScene->FindComponents<game::FreeTicketRewardUIManager>(false)) {
        engine::GameObject& object = manager->GetGameObject();
        auto* button = object.GetComponent<engine::Button>();
        engine::GameObject* cooldown = object.FindChild(game::FREE_TICKET_COOLDOWN);
        auto* label = cooldown ? cooldown->GetComponent<engine::Text>() : nullptr;
        // The cooldown label is compared as well as the button, because the text is what tells
        // that the waiting time is over.
        if (!button || !button->CanAct() || !label || label->GetText() != game::FreeTicketRewardUIManager::READY_TEXT)
            continue;
        // A person would press again: presses before the button takes them do nothing.
        if (!manager->IsBound()) return true;
        _freeTicketsTried = PressButton(game::FREE_TICKET_BUTTON);
        return _freeTicketsTried;
    }
    return false;
}

// Throws one ball when one is waiting: picks a scoring point at random, asks the board's
// calibration for the speed that reaches it, and has PlanSwipe turn both into a gesture. A missing
// part means no throw and no pause.
void AutoPlayer::TryThrow() {
    auto* playerInitializer = _ingameScene->FindComponent<game::PlayerInitializer>();
    auto* boardManager = _ingameScene->FindComponent<game::BoardManager>();
    game::Player* player = playerInitializer ? playerInitializer->GetPlayer() : nullptr;
    if (!player || !player->GetPlayerController().HasWaitingBall() || !boardManager) return;
    game::Ball* ball = player->CurrentBall();
    if (!ball) return;
    game::BoardScorePointsContainer* container = boardManager->GetBoardScorePointsContainer();
    game::ForceReferenceManager* forces = boardManager->GetForceReferenceManager();
    if (!container || !forces) return;

    std::vector<game::BallPoint*> points;
    for (const auto& point : container->BallScorePoints())
        if (point) points.push_back(point.Get());
    if (points.empty()) return;
    // The upper bound is the number of points and the draw is used as an index, so the list must
    // not be empty; the test above ensures it.
    game::BallPoint& target = *points[static_cast<size_t>(_random.Range(0, static_cast<int>(points.size())))];
    const glm::vec3 targetPosition = target.GetTransform().Position();
    const float speed = forces->GetForceForTarget(targetPosition);

    const auto swipe = PlanSwipe(*_ingameScene, ball->GetTransform().Position(), targetPosition, speed);
    if (!swipe) return;
    const uint64_t frame = _engine->GetTime().FrameCount() + 1;
    _pointer->Swipe(frame, swipe->first, swipe->second, SWIPE_FRAMES);
    // The gesture's own frames are added to the pause: a swipe queued at frame 500 allows the next
    // action at 546.
    _nextActionFrame = frame + SWIPE_FRAMES + FRAMES_BETWEEN_THROWS;
}

// Solves the throw backwards. The length follows from the speed alone; the direction is found by
// trying swipe angles, computing the heading the thrower would give each, and narrowing down to
// the heading of the target. Empty when there is no main camera.
std::optional<std::pair<glm::vec2, glm::vec2>> AutoPlayer::PlanSwipe(const engine::Scene& ingameScene,
                                                                     const glm::vec3& ballPosition,
                                                                     const glm::vec3& target, float speed) {
    auto* cameras = ingameScene.GetWorld().GetSystem<engine::CameraRegistry>();
    engine::Camera* camera = cameras ? cameras->GetMainCamera() : nullptr;
    if (!camera) return std::nullopt;

    // Speed 13.5 gives 13.5 * 700 / 27 = 350 pixels. Speed 3 would give about 78 and is raised to
    // 120, so that the swipe is still accepted; speed 30 would give about 778 and is cut to 700.
    const float length = std::clamp(speed * MAX_SWIPE_PIXELS / MAX_SWIPE_SPEED, MIN_PLANNED_SWIPE_PIXELS,
                                    MAX_SWIPE_PIXELS);
    const glm::vec3 start = camera->ScreenToWorldPoint({SWIPE_START, SWIPE_DEPTH});
    // Angle 0 runs along +y and positive angles lean toward +x, hence sine for x and cosine for y.
    auto endOf = [&](float angle) { return SWIPE_START + length * glm::vec2(std::sin(angle), std::cos(angle)); };
    // The thrower aims the ball at (E.x - S.x, ball.y, E.z) of the swipe's ends at depth 10.
    auto headingOf = [&](float angle) {
        const glm::vec3 end = camera->ScreenToWorldPoint({endOf(angle), SWIPE_DEPTH});
        return std::atan2(end.x - start.x - ballPosition.x, end.z - ballPosition.z);
    };
    // Measured from the ball in the ground plane, with the same argument order as headingOf, so
    // that the two angles can be compared directly.
    const float wanted = std::atan2(target.x - ballPosition.x, target.z - ballPosition.z);

    // The heading grows with the swipe's angle to the right: bisect for the wanted one.
    float low = -1.2f;
    // About 69 degrees to either side. A target outside the headings this range can reach yields a
    // swipe at the nearer limit, not a failure.
    float high = 1.2f;
    // The first middle is 0: if its heading is too far left, low becomes 0 and the next try is
    // 0.6. Forty halvings shrink the range of 2.4 below what a float can tell apart.
    for (int i = 0; i < 40; ++i) {
        const float middle = 0.5f * (low + high);
        (headingOf(middle) < wanted ? low : high) = middle;
    }
    return std::make_pair(SWIPE_START, endOf(0.5f * (low + high)));
}

// Notes which board is being played, for the line that OnLevelEndInit builds later from these
// stored values. The place goes back to 1, so a level without competitor data does not report the
// place of the one before.
void AutoPlayer::OnGameplayEnter() {
    _placePlayed = 1;
    _levelStartFrame = _engine->GetTime().FrameCount();  // a rematch starts without the play button
    auto* boardManager = _ingameScene->FindComponent<game::BoardManager>();
    _boardIndexPlayed = boardManager ? boardManager->CurrentBoardIndex() : 0;
    auto& queries = _engine->GetWorld().FindScene(game::FIRST_SCENE)->GetScope()->Resolve<game::IQueryService>();
    _bonusBoardPlayed = queries.Query<game::BonusBoardStatusResponse>(game::BonusBoardStatusRequest{}).IsBonusBoard;
}

// Printed at once and apart from _line, since a claim belongs to the menu and not to a level.
void AutoPlayer::OnFreeTicketsClaimed(const game::FreeTicketRewardClaimedArgs& args) {
    auto& queries = _firstScene->GetScope()->Resolve<game::IQueryService>();
    const auto wallet = queries.Query<game::GetCurrencyAmountResponse>(
        game::GetCurrencyAmountRequest{.CurrencyId = "1"});
    _print(fmt::format("free tickets: {} | wallet {}", args.Amount, wallet.Amount));
}

void AutoPlayer::OnLevelEndCompetitorData(const game::LevelEndDataArgs& args) {
    // The place is the position in the level end's order: the player in the third entry gives 3.
    // Null entries are skipped in the search but still take up a position. A list without the
    // player gives 1.
    const auto player = std::find_if(
        args.Competitors.begin(), args.Competitors.end(),
        [](const game::Competitor* competitor) { return competitor && competitor->IsPlayer(); });
    _placePlayed = player == args.Competitors.end() ? 1 : static_cast<int>(player - args.Competitors.begin()) + 1;
}

void AutoPlayer::OnLevelEndInit(const game::LevelEndInitArgs& args) {
    // Counted before the level end's buttons are answered, so BeforeFrame's rematch test already
    // includes this level: with three levels asked for, the third level end has 3 < 3 and allows
    // no rematch.
    ++_levelsPlayed;
    _levelEnd.Begin();
    std::string line = fmt::format("level {}: board {} {} {}", _levelsPlayed, _boardIndexPlayed,
                                   _bonusBoardPlayed ? "bonus" : "normal",
                                   args.LevelEndStatus == game::LevelEndStatus::Win ? "win" : "lose");
    if (auto* playerInitializer = _ingameScene->FindComponent<game::PlayerInitializer>()) {
        if (game::Player* player = playerInitializer->GetPlayer())
            // The player's column keeps one label whatever name the player entered, as in the log.
            line += fmt::format(" | You {}", TotalOf(*player));
    }
    if (auto* aiInitializer = _ingameScene->FindComponent<game::AIInitializer>()) {
        for (const game::AI* ai : aiInitializer->AIs())
            if (ai) line += fmt::format(" | {} {}", ai->CompetitorName, TotalOf(*ai));
    }
    // Held back and not printed here, because tickets, league and wallet are reported as they
    // stand after the level end.
    _line = std::move(line);
}

void AutoPlayer::OnMainMenuEnter() {
    // The first entry into the menu has no level behind it. Clearing the line after printing keeps
    // a later entry from printing it twice.
    if (!_line) return;
    _print(*_line + LevelEndFields());
    _line.reset();
}

std::string AutoPlayer::LevelEndFields() const {
    // The order is that of the level end; a bonus board has the player alone in it.
    std::string fields = fmt::format(" | place {}", _bonusBoardPlayed ? 1 : _placePlayed);
    fields += fmt::format(" | tickets {}", _levelEnd.PaidTickets());
    const auto* league = _engine->GetWorld().FindScene(game::FIRST_SCENE)->FindComponent<game::RankDataManager>();
    // Without league data these fields are left out of the line; the others are still printed.
    if (const game::RankingData* data = league ? league->RankData() : nullptr) {
        fields += fmt::format(" | league {} points {} row {}", data->CurrentLeague, data->PlayerScore,
                              static_cast<int64_t>(data->PlayerOrder) + 1);
    }
    auto& queries = _engine->GetWorld().FindScene(game::FIRST_SCENE)->GetScope()->Resolve<game::IQueryService>();
    const int32_t wallet =
        queries.Query<game::GetCurrencyAmountResponse>(game::GetCurrencyAmountRequest{.CurrencyId = "1"}).Amount;
    fields += fmt::format(" | x {} | wallet {}", _levelEnd.AppliedMultiplier(), wallet);
    return fields;
}

}  // namespace app
