#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

namespace game {

class IQueryService;

// The main menu's level label: "Level n", n = the won levels (bonus boards included) + 1, from
// the live progression record. Refreshed each time it is enabled; the record loads in the
// background at start-up, so until it is answered the label asks again every frame and stays
// as it is. Older data may hold a negative index: the level shown is then 1.
class CurrentLevelIndexWriter final : public engine::Component {
public:
    static constexpr const char* LABEL_PREFIX = "Level ";

    explicit CurrentLevelIndexWriter(engine::Handle<engine::Text> currentLevelIndexText)
        : _currentLevelIndexText(currentLevelIndexText) {}

    void Construct(IQueryService& queryService) { _queryService = &queryService; }

    void OnEnable() override;
    void Update() override;

private:
    // True when the record answered.
    bool Refresh();

    IQueryService* _queryService = nullptr;
    engine::Handle<engine::Text> _currentLevelIndexText;
    bool _waiting = false;  // enabled before the record was answered
};

}  // namespace game
