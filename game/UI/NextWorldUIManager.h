#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <cstdint>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class GameFlow;
class IEventAggregator;
class IQueryService;
struct LevelEndInitArgs;

// The world bar: how far the player is through the current world of five boards. It fills to
// 1 to 4 fifths within a world and to the full bar, with the unlocked text, at the level end that
// opens a new world; one fifth after the bonus board, empty at board index 0. Refreshes while
// enabled at every level end and main menu.
class NextWorldUIManager final : public engine::Component {
public:
    static constexpr int32_t BOARDS_PER_WORLD = 5;
    static constexpr float FILL_DELAY_SECONDS = 0.5f;
    static constexpr float FILL_SECONDS = 1.0f;

    NextWorldUIManager(engine::Handle<engine::Image> fillImage, engine::Handle<engine::GameObject> unlockedText)
        : _fillImage(fillImage), _unlockedText(unlockedText) {}

    void Construct(IQueryService& queryService, IEventAggregator& eventAggregator, GameFlow& gameFlow);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnLevelEndInit(const LevelEndInitArgs& args);
    void OnMainMenuEnter();

    // Fills the bar from where it stands to the progress of the live board index, over 1 s after
    // 0.5 s (at once in a world without tweens); the unlocked text shows when it ends full.
    void UpdateNextWorldUI();
    // Empty, without the unlocked text.
    void ResetUI();

    // Fifths of the current world for a board index: 0 at index 0, else 1 to 5 (an older
    // negative index gives a negative remainder, which an image shows as empty).
    static int32_t ProgressOf(int32_t boardIndex);

private:
    void OnFilled();

    engine::Handle<engine::Image> _fillImage;
    engine::Handle<engine::GameObject> _unlockedText;
    IQueryService* _queryService = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    GameFlow* _gameFlow = nullptr;
    engine::TweenHandle _fill;
    engine::Subscription _levelEndInit;   // while enabled
    engine::Subscription _mainMenuEnter;  // while enabled
};

}  // namespace game
