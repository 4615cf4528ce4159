#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

// Builds the no-internet notice, a banner along the top of the screen above every other canvas,
// hidden, with the InternetConnectionChecker that shows it. The banner lets the pointer through.
// Returns the banner's object.
engine::GameObject& BuildConnectionNotice(engine::Scene& scene);

}  // namespace game
