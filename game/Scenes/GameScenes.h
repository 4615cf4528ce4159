#pragma once

namespace engine {
class SceneManager;
namespace di {
class Scope;
}
}  // namespace engine

namespace game {

class DataAssetList;
struct GameContent;

// Registers the four scenes of the game with their builders. The first scene's root scope gets
// `engineScope` as its parent and the data assets; the three game scenes' scopes get the root
// scope; the in-game scene is built from `content`. All three must outlive the scene manager's
// registrations.
void RegisterGameScenes(engine::SceneManager& sceneManager, engine::di::Scope& engineScope,
                        const DataAssetList& dataAssets, const GameContent& content);

}  // namespace game
