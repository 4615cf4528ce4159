/*
 * Works out a name for what the game is showing and decides on which frame that screen deserves a
 * picture. ScreenOf reads the scenes and the state machine afresh on each call and keeps nothing;
 * NextPicture compares its answer with the previous one and counts frames since the last change.
 * It only hands out a path, and the caller writes the image. The count is in calls, so NextPicture
 * must be called once per drawn frame.
 */
#include "app/ScreenSeries.h"

#include "game/CommandSystem/CommandExecutioner.h"
#include "game/CommandSystem/CommandStep.h"
#include "game/FSM/GameFlow.h"
#include "game/Monetization/UI/RewardedAdOverlay.h"
#include "game/Scenes/SceneNames.h"
#include "game/Scopes/SceneLoader.h"
#include "game/Shop/UI/ShopUIManager.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <cctype>

namespace app {
namespace {

using game::GameStateType;

// "TicketTransferToWallet" -> "ticket-transfer-to-wallet".
std::string Dashed(const std::string& name) {
    std::string dashed;
    // Answers false past the end of the name. The cast is needed because std::isupper is undefined
    // for negative char values.
    auto upper = [&name](size_t i) { return i < name.size() && std::isupper(static_cast<unsigned char>(name[i])); };
    for (size_t i = 0; i < name.size(); ++i) {
        // A capital starts a word after a small letter, or ends a run of capitals ("UIEnabler").
        if (i > 0 && upper(i) && (!upper(i - 1) || (i + 1 < name.size() && !upper(i + 1)))) dashed += '-';
        dashed += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    }
    return dashed;
}

// False for a null scene, for a path that is not found, and for an object that is inactive itself
// or through a parent.
bool IsShown(const engine::Scene* scene, const char* path) {
    const engine::GameObject* object = scene ? scene->FindByPath(path) : nullptr;
    return object && object->ActiveInHierarchy();
}

}  // namespace

ScreenSeries::ScreenSeries(engine::Engine& engine, std::filesystem::path folder)
    : _engine(&engine), _folder(std::move(folder)) {}

// The order of the checks is the order of precedence: an advertisement hides the shop, and the
// shop hides the state underneath.
std::string ScreenSeries::ScreenOf(engine::Engine& engine) {
    engine::World& world = engine.GetWorld();
    engine::Scene* first = world.FindScene(game::FIRST_SCENE);
    if (!first || !first->GetScope()) return {};
    if (IsShown(first, fmt::format("AdOverlayCanvas/{}", game::RewardedAdOverlay::PANEL).c_str()))
        return "advertisement";
    if (engine::Scene* shop = world.FindScene(game::SceneLoader::SHOP_SCENE)) {
        const auto* manager = shop->FindComponent<game::ShopUIManager>();
        // A loaded shop scene is not enough; while the shop is closed the state below names the
        // screen.
        if (manager && manager->IsOpen()) return "shop";
    }
    auto& fsm = first->GetScope()->Resolve<game::GameFlow>().Fsm();
    // Until the machine is really in the state it reports, there is no screen to name.
    if (!fsm.IsInState(fsm.CurrentState())) return {};
    switch (fsm.CurrentState()) {
        case GameStateType::MainMenu:
            return "main-menu";
        case GameStateType::SearchPlayer:
            return "search";
        case GameStateType::Gameplay:
            return "match";
        case GameStateType::LevelEnd:
            break;
        default:
            return Dashed(std::string(game::ToString(fsm.CurrentState())));
    }
    // The step a sequence runs; none while it waits to start or after its last step.
    engine::Scene* ui = world.FindScene(game::SceneLoader::UI_SCENE);
    if (!ui) return "level-end";
    for (const game::CommandExecutioner* runner : ui->FindComponents<game::CommandExecutioner>()) {
        const int index = runner->CurrentCommandIndex();
        // The index is tested for being negative before the cast to size_t below, which would turn
        // -1 into a huge number.
        if (!runner->IsExecuting() || index < 0 || index >= static_cast<int>(runner->Commands().size())) continue;
        // The first running sequence decides; a step on an object named "TicketTransferToWallet"
        // gives "level-end-ticket-transfer-to-wallet".
        return "level-end-" + Dashed(runner->Commands()[static_cast<size_t>(index)]->GetGameObject().Name());
    }
    return "level-end";
}

std::filesystem::path ScreenSeries::NextPicture() {
    const std::string screen = ScreenOf(*_engine);
    // Returning to a screen counts as a change too, so main menu, search, main menu can give three
    // pictures.
    if (screen != _screen) {
        _screen = screen;
        _framesOnScreen = 0;
    }
    // The frame of the change already counts as 1, so the picture falls on the 20th call in a row
    // with the same name. Testing for equality gives one picture per stay, and a screen that
    // leaves after 19 calls gets none.
    if (_screen.empty() || ++_framesOnScreen != SETTLE_FRAMES) return {};
    // The number goes up only when a path is returned, so the series has no gaps.
    return _folder / fmt::format("{:03}-{}.png", ++_pictures, _screen);
}

}  // namespace app
