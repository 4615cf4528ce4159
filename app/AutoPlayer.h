#pragma once

#include "app/AutoLevelEnd.h"
#include "app/AutoShopper.h"
#include "game/FSM/GameStateType.h"

#include "engine/core/Subscription.h"
#include "engine/platform/Random.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
class Engine;
class ScriptedPointerSource;
class Scene;
}  // namespace engine

namespace game {
class GameFlow;
class IEventAggregator;
struct FreeTicketRewardClaimedArgs;
struct LevelEndDataArgs;
struct LevelEndInitArgs;
}  // namespace game

namespace app {

// Plays whole levels the way a person would: it presses the on-screen buttons and swipes the
// player's balls through a scripted pointer, aiming at a hole it picks with the opponents' speed
// calibration. Called once before every frame. One line per finished level goes to `print` when
// the level end is left: the board, the result and every competitor's total, then the player's
// place, the level's tickets and the league (index, points, 1-based row) as they stand after the
// result and any promotion carried out at leaving, the multiplier the level end applied and the
// wallet after its transfer. The level end's screens are answered by AutoLevelEnd; the tickets
// shown are those its transfer paid (0 after a rematch, which leaves before it). It prints a line
// for each visit to the shop after every fifth level (AutoShopper). On the main menu, after any
// shop visit, it claims the free tickets whenever their button says "Ready" (once per visit of
// the menu), closing the advertisement when it may, and prints "free tickets: N | wallet W" for
// each claim.
class AutoPlayer {
public:
    static constexpr int64_t MAX_FRAMES_PER_LEVEL = 60 * 60 * 3;  // three minutes of game time

    AutoPlayer(engine::Engine& engine, engine::ScriptedPointerSource& pointer, uint64_t seed, int levels,
               std::function<void(const std::string&)> print);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Looks at the game and queues this frame's pointer actions.
    void BeforeFrame();

    bool IsFinished() const { return _levelsPlayed >= _levels && _backInMenu && !_shopper.IsDue(_levelsPlayed); }
    // A level that never ended, a start-up that never reached the menu or a shop visit that failed.
    bool HasFailed() const { return !_failure.empty() || _shopper.HasFailed(); }
    const std::string& Failure() const { return _failure.empty() ? _shopper.Failure() : _failure; }
    int LevelsPlayed() const { return _levelsPlayed; }

    // The screen swipe (start, end, logical pixels) that throws the player's ball from ballPosition
    // toward target with the given speed under the main camera of the in-game scene.
    static std::optional<std::pair<glm::vec2, glm::vec2>> PlanSwipe(const engine::Scene& ingameScene,
                                                                    const glm::vec3& ballPosition,
                                                                    const glm::vec3& target, float speed);

private:
    bool Connect();
    void OnLevelEndInit(const game::LevelEndInitArgs& args);
    void OnLevelEndCompetitorData(const game::LevelEndDataArgs& args);
    void OnGameplayEnter();
    void OnFreeTicketsClaimed(const game::FreeTicketRewardClaimedArgs& args);
    void OnMainMenuEnter();
    std::string LevelEndFields() const;
    bool PressButton(const char* objectName);
    bool PressButtonIn(engine::Scene& scene, const char* objectName);
    // The button of that object name that can be pressed now, or null.
    static engine::Button* FindButton(engine::Scene& scene, const char* objectName);
    // True while an advertisement is on screen: it presses its close button once it can.
    bool WatchAdvertisement();
    // True when it pressed the free-ticket button or waits for it to take presses.
    bool ClaimFreeTickets();
    void TryThrow();

    engine::Engine* _engine;
    engine::ScriptedPointerSource* _pointer;
    engine::Random _random;
    int _levels;
    std::function<void(const std::string&)> _print;

    engine::Scene* _firstScene = nullptr;
    engine::Scene* _ingameScene = nullptr;
    engine::Scene* _uiScene = nullptr;
    game::GameFlow* _gameFlow = nullptr;
    game::IEventAggregator* _eventAggregator = nullptr;
    engine::Subscription _levelEndInit;        // from Connect on
    engine::Subscription _onGameplayEnter;     // from Connect on
    engine::Subscription _competitorData;      // from Connect on
    engine::Subscription _onMainMenuEnter;     // from Connect on
    engine::Subscription _freeTicketsClaimed;  // from Connect on

    int _levelsPlayed = 0;
    bool _backInMenu = false;
    std::optional<game::GameStateType> _seenState;  // the state of the last frame looked at
    int32_t _boardIndexPlayed = 0;
    bool _bonusBoardPlayed = false;
    bool _freeTicketsTried = false;    // in this visit of the main menu
    int _placePlayed = 1;              // the player's 1-based place in the last level end's order
    std::optional<std::string> _line;  // the finished level's line until the level end is left
    uint64_t _nextActionFrame = 0;
    uint64_t _levelStartFrame = 0;
    std::string _failure;
    AutoShopper _shopper;
    AutoLevelEnd _levelEnd;
};

}  // namespace app
