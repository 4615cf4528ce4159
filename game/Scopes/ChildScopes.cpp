#include "game/Scopes/ChildScopes.h"

#include "game/Scopes/TemplateFactory.h"

#include "engine/di/Container.h"
#include "engine/scene/Scene.h"

namespace game {

void GameScope::Configure(engine::di::ScopeBuilder& builder, engine::Scene& scene) {
    builder.RegisterFactory<TemplateFactory>([&scene](engine::di::Resolver& resolver) {
        return std::make_unique<TemplateFactory>(resolver, scene);
    }).AsSelf();
}

void UIScope::Configure(engine::di::ScopeBuilder&, engine::Scene&) {}

void ShopScope::Configure(engine::di::ScopeBuilder&, engine::Scene&) {}

}  // namespace game
