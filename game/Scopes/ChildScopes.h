#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Scene;
namespace di {
class ScopeBuilder;
}
}  // namespace engine

namespace game {

// The scope of "IngameScene": its referee, board, initialisers and force references, then the
// template factory.
class GameScope final : public engine::Component {
public:
    void Configure(engine::di::ScopeBuilder& builder, engine::Scene& scene);
};

// The scope of "UIScene".
class UIScope final : public engine::Component {
public:
    void Configure(engine::di::ScopeBuilder& builder, engine::Scene& scene);
};

// The scope of "ShopScene".
class ShopScope final : public engine::Component {
public:
    void Configure(engine::di::ScopeBuilder& builder, engine::Scene& scene);
};

}  // namespace game
