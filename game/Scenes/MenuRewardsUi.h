#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

struct GameContent;
struct UiScenePanels;

// The pieces of the user-interface scene around the first-play hint, the free tickets and the
// alternate board, each built into a scene that is not live yet.

// The main menu's group that the tutorial holds back until the first match has been played
// (hidden until the tutorial's record has loaded), the first match's throw hint in the in-game
// panel and the tutorial's manager. Returns the group: the menu's secondary buttons go in it.
engine::GameObject& BuildTutorial(engine::Scene& scene, const UiScenePanels& panels);

// The free-ticket reward's manager and its button beside PLAY, in the menu's group.
void BuildFreeTicketReward(engine::Scene& scene, engine::GameObject& menuGroup, const GameContent& content);

// The alternate board's button in the bottom strip of the menu's group and its showroom, which
// covers the main menu while it shows.
void BuildAlternateBoardPanel(const UiScenePanels& panels, engine::GameObject& menuGroup, const GameContent& content);

}  // namespace game
