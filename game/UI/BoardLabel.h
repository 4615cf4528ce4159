#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

namespace game {

class IQueryService;

// Writes "BOARD n" (n counting from 1) from the live progression record into its label each
// time it is shown. Leaves the label as it is while nobody answers the record.
class BoardLabel final : public engine::Component {
public:
    explicit BoardLabel(engine::Handle<engine::Text> label) : _label(label) {}

    void Construct(IQueryService& queryService) { _queryService = &queryService; }

    void OnEnable() override;

private:
    engine::Handle<engine::Text> _label;
    IQueryService* _queryService = nullptr;
};

}  // namespace game
