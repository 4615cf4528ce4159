#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

// One cell of a score row: its lit marker shows once a ball of the row's competitor has scored.
class ScoreUIGrid final : public engine::Component {
public:
    explicit ScoreUIGrid(engine::Handle<engine::GameObject> activeObject = {}) : _activeObject(activeObject) {}

    void OnScore();
    void Reset();
    bool IsLit() const;

private:
    engine::Handle<engine::GameObject> _activeObject;  // the lit marker
};

}  // namespace game
