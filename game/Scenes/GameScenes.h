#pragma once

#include "game/LeagueSystem/UI/RankingViews.h"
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

// The league's views in the user-interface scene, not live yet, over its panels: the showroom on
// the main menu, the ranking panel at the level end (hidden until the level end's steps show it)
// and the flag container. Its scope must also resolve RankSystem and FlagSO.
RankingPanel BuildLeagueViews(engine::Scene& scene, const UiScenePanels& panels, const LeagueContent& league);

// The match's panels (BuildUiScene) with the league's views, without the level end's steps.
UiScenePanels BuildUiSceneWithLeague(engine::Scene& scene, const LeagueContent& league);

// Registers the four scenes of the game with their builders. The first scene's root scope gets
// `engineScope` as its parent and the data assets; the three game scenes' scopes get the root
// scope; the in-game scene is built from `content`. All three must outlive the scene manager's
// registrations.
void RegisterGameScenes(engine::SceneManager& sceneManager, engine::di::Scope& engineScope,
                        const DataAssetList& dataAssets, const GameContent& content);

}  // namespace game
