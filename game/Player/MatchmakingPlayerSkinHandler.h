#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

class IQueryService;

// The player's equipped character on the search screen, as a child of its own object turned
// to face the viewer. Rebuilt each time the component is enabled; it does not follow later
// changes. Without an equipped character it shows nothing.
class MatchmakingPlayerSkinHandler final : public engine::Component {
public:
    static constexpr float FACING_YAW_DEGREES = 180.0f;

    void Construct(IQueryService& queryService) { _queryService = &queryService; }

    void InitializePlayerSkin();
    engine::GameObject* CurrentSkinInstance() const { return _currentSkinInstance.Get(); }

    void OnEnable() override { InitializePlayerSkin(); }

private:
    IQueryService* _queryService = nullptr;
    engine::Handle<engine::GameObject> _currentSkinInstance;
};

}  // namespace game
