#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>

namespace engine {
class Text;
}

namespace game {

class IQueryService;

// Keeps "BOARD n" (n counting from 1) of the live progression record in its label while shown.
// The record is loaded in the background at start-up, so the label follows it frame by frame;
// until it is answered the label stays as it is.
class BoardLabel final : public engine::Component {
public:
    explicit BoardLabel(engine::Handle<engine::Text> label) : _label(label) {}

    void Construct(IQueryService& queryService) { _queryService = &queryService; }

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();

    engine::Handle<engine::Text> _label;
    IQueryService* _queryService = nullptr;
    int64_t _shownBoard = -1;  // the number in the label; -1 before the first answer
};

}  // namespace game
