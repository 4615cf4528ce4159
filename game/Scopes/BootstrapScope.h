#pragma once

#include "game/Scopes/DataAssetList.h"

#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace game {

// The root dependency scope, standing in the first scene: every event class, the shared data
// assets, and the application-wide services and scene components, in this order.
class BootstrapScope final : public engine::Component {
public:
    explicit BootstrapScope(DataAssetList dataAssets) : _dataAssets(std::move(dataAssets)) {}

    // `scene` is the first scene, whose components are registered as the given instances.
    void Configure(engine::di::ScopeBuilder& builder, engine::Scene& scene);

    const DataAssetList& DataAssets() const { return _dataAssets; }

private:
    void RegisterEvents(engine::di::ScopeBuilder& builder);

    DataAssetList _dataAssets;
};

}  // namespace game
