#pragma once

#include "game/UI/UiScenePanels.h"

namespace engine {
class Scene;
class SceneManager;
namespace di {
class Scope;
}
}  // namespace engine

namespace game {

class DataAssetList;
struct GameContent;
struct LeagueContent;

// Builds "UIScene" into a scene that is not live yet: the match's panels (BuildUiScene) with the
// league's views, the showroom on the main menu, the ranking panel at the level end with the plain
// sequence that shows it, and the flag container. Its scope must also resolve RankSystem and FlagSO.
UiScenePanels BuildUiSceneWithLeague(engine::Scene& scene, const LeagueContent& league);

// Registers the four scenes of the game with their builders. The first scene's root scope gets
// `engineScope` as its parent and the data assets; the three game scenes' scopes get the root
// scope; the in-game scene is built from `content`. All three must outlive the scene manager's
// registrations.
void RegisterGameScenes(engine::SceneManager& sceneManager, engine::di::Scope& engineScope,
                        const DataAssetList& dataAssets, const GameContent& content);

}  // namespace game
