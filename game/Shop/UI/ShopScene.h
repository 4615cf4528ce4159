#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class InventoryItemsContainerSO;
class ShopUIManager;

// Object names the autoplayer and the tests look for.
inline constexpr const char* SHOP_BUTTON = "ShopButton";
inline constexpr const char* SHOP_PANEL = "ShopPanel";
inline constexpr const char* SHOP_CLOSE_BUTTON = "ShopCloseButton";
inline constexpr const char* SHOP_BALL_TAB = "BallSkinsTabButton";
inline constexpr const char* SHOP_CHARACTER_TAB = "CharacterSkinsTabButton";
inline constexpr const char* SHOP_NEXT_BUTTON = "ShopNextButton";
inline constexpr const char* SHOP_PREVIOUS_BUTTON = "ShopPreviousButton";
inline constexpr const char* SHOP_BALL_RANDOM_BUTTON = "BallSkinsRandomButton";
inline constexpr const char* SHOP_CHARACTER_RANDOM_BUTTON = "CharacterSkinsRandomButton";
inline constexpr const char* SHOP_PAGE_VIEW = "ShopPageView";
inline constexpr const char* SHOP_STAGE = "ShopStage";

// Builds the shop into a scene that is not live yet (its scope must resolve the buses, the
// advertising front and the engine's random source): the shop panel on a canvas of its own,
// hidden until ShopOpenEvent opens it, with a close button, the ticket balance, two tabs (ball
// skins, character skins) of pages of cells, one cell per catalogue item of the tab's type, a
// snapping page list with its next and previous buttons and a random-item button per tab; and
// the preview stage, shown while the shop is open: the equipped ball and character under the
// shop camera, which slides to the active tab's preview. Answers the controller for the scope.
ShopUIManager& BuildShopScene(engine::Scene& scene, const InventoryItemsContainerSO& catalogue);

// The main menu's way into the shop: the shop button on the menu panel, beside the play button
// at the bottom left, and a listener in the scene that hides the menu panel while the shop is
// open. The scene's scope must resolve the event bus.
void BuildShopEntrance(engine::Scene& scene, engine::GameObject& mainMenuPanel);

}  // namespace game
