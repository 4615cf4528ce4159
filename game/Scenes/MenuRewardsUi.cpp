/*
 * Adds the first-play hint, the free-ticket reward and the alternate board's button and showroom
 * to a scene that is being built. BuildTutorial has to run first, because the group it returns is
 * the parent that the other two functions put their buttons in. Names, prices and tickets are
 * taken from the content passed in; just positions and sizes are decided here.
 */
#include "game/Scenes/MenuRewardsUi.h"

#include "game/Content/GameContent.h"
#include "game/FreeTicketReward/FreeTicketRewardManager.h"
#include "game/FreeTicketReward/UI/FreeTicketButton.h"
#include "game/Tutorial/ThrowHint.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/AlternateBoardPanel.h"
#include "game/UI/IngameGameStateUI.h"
#include "game/UI/MainMenuGameStateUI.h"
#include "game/UI/UiScenePanels.h"
#include "game/Wallet/UI/WalletLabel.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UiBuilder.h"

namespace game {
namespace {

using engine::ui::Layout;

// Deduces T from the argument, so a call need not spell out the handle's type.
template <class T>
engine::Handle<T> HandleOf(T& object) {
    return engine::Handle<T>(&object);
}

// Beside PLAY, level with it (PLAY stands 320 px above the bottom).
constexpr float BESIDE_PLAY_Y = 320.0f;
// Negated for x under a right-hand anchor: -20 puts an element 20 px inside the right edge.
constexpr float MARGIN = 20.0f;
// The bottom strip's slots, left to right: three of this size.
constexpr glm::vec2 STRIP_BUTTON_SIZE{340.0f, 170.0f};

}  // namespace

engine::GameObject& BuildTutorial(engine::Scene& scene, const UiScenePanels& panels) {
    engine::RectTransform& group = engine::ui::MakePanel(panels.mainMenu, "MainMenuGroup", Layout::Fill());
    // Buttons added to the group later are hidden along with it, whatever their own active state.
    group.GetGameObject().SetActive(false);
    engine::GameObject& hint = MakeThrowHint(panels.ingame);
    scene.CreateObject("Tutorial").AddComponent<TutorialManager>(HandleOf(hint), HandleOf(group.GetGameObject()));
    return group.GetGameObject();
}

void BuildFreeTicketReward(engine::Scene& scene, engine::GameObject& menuGroup, const GameContent& content) {
    scene.CreateObject("FreeTicketReward").AddComponent<FreeTicketRewardManager>(*content.tickets);
    MakeFreeTicketButton(menuGroup,
                         Layout::At(engine::ui::BOTTOM_RIGHT, {-MARGIN, BESIDE_PLAY_Y}, FREE_TICKET_BUTTON_SIZE));
}

void BuildAlternateBoardPanel(const UiScenePanels& panels, engine::GameObject& menuGroup, const GameContent& content) {
    const AlternateBoardPanelParts parts = BuildAlternateBoardPanel(
        menuGroup, Layout::At(engine::ui::BOTTOM_RIGHT, {-MARGIN, MARGIN}, STRIP_BUTTON_SIZE), panels.canvas,
        {HandleOf(panels.mainMenu.GetGameObject())}, content.alternateBoard.name, content.alternateBoardPrice);
    // Parented to the showroom, so it shows and hides together with it.
    MakeWalletLabel(parts.showroom, Layout::At(engine::ui::TOP_RIGHT, {-40, -60}, WALLET_LABEL_SIZE),
                    "ShowroomWalletLabel");
}

}  // namespace game
