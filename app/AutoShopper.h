#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Engine;
class ScriptedPointerSource;
class Scene;
}  // namespace engine

namespace game {
class InventoryItemSO;
class ShopUIManager;
}  // namespace game

namespace app {

// The autoplayer's visits to the shop: after every SHOP_EVERY_LEVELS-th level, back in the main
// menu, it opens the shop through the pointer, buys the first locked ticket-priced skin of the
// catalogue that the wallet covers (the purchase equips it), going to its tab and page first, and
// closes the shop. Each visit prints one line: "shop: bought ID for P | wallet W" or
// "shop: nothing affordable | wallet W", W being the balance after it.
class AutoShopper {
public:
    static constexpr int SHOP_EVERY_LEVELS = 5;
    static constexpr uint64_t MAX_VISIT_FRAMES = 60 * 60;  // a minute of frames

    AutoShopper(engine::Engine& engine, engine::ScriptedPointerSource& pointer,
                std::function<void(const std::string&)> print);

    // A visit is due after this many levels, or one is under way.
    bool IsDue(int levelsPlayed) const;
    // Looks at the shop and queues this frame's pointer action; the caller calls it, while a
    // visit is due, on every frame it spends in the main menu.
    void Step(int levelsPlayed, uint64_t frame);

    bool HasFailed() const { return !_failure.empty(); }
    const std::string& Failure() const { return _failure; }

private:
    enum class Phase { Idle, Opening, Choosing, Buying, Closing };

    bool Connect();
    // Taps the centre of the active, interactable button of that name in the scene.
    bool Press(engine::Scene& scene, const std::string& name, uint64_t frame);
    // One action toward the target's cell: its tab, then its page, then the cell.
    void MoveTowardTarget(uint64_t frame);
    void Choose();
    int32_t Balance() const;
    void Wait(uint64_t frame, uint64_t frames) { _nextActionFrame = frame + frames; }

    engine::Engine* _engine;
    engine::ScriptedPointerSource* _pointer;
    std::function<void(const std::string&)> _print;
    engine::Scene* _uiScene = nullptr;
    engine::Scene* _shopScene = nullptr;
    game::ShopUIManager* _shop = nullptr;

    Phase _phase = Phase::Idle;
    int _visitedAfterLevels = 0;
    uint64_t _visitStartFrame = 0;
    uint64_t _nextActionFrame = 0;
    const game::InventoryItemSO* _target = nullptr;  // the skin being bought
    int _cellTaps = 0;
    std::string _failure;
};

}  // namespace app
