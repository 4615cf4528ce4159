#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// One row of the place panel: name, score and tickets of a place, with the frame shown only on
// the player's row.
class LosePanelHorizontalObject final : public engine::Component {
public:
    struct Parts {
        engine::Handle<engine::GameObject> playerFrame;
        engine::Handle<engine::Text> nameText;
        engine::Handle<engine::Text> scoreText;
        engine::Handle<engine::Text> ticketText;
    };

    explicit LosePanelHorizontalObject(Parts parts) : _parts(parts) {}

    void SetData(const std::string& name, int32_t score, bool isPlayer, int32_t ticket);

    const Parts& GetParts() const { return _parts; }

private:
    Parts _parts;
};

}  // namespace game
