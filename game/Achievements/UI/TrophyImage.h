#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiBuilder.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace game {

// A trophy cup drawn in the widget's rectangle from plain shapes (base, stem, bowl, rim and
// handles). Its picture names the metal: "bronze", "silver", "gold", "ruby" or "crystal"; any
// other name draws gold. Its colour tints every part, as the colour of a single image would.
class TrophyImage final : public engine::Component {
public:
    static TrophyImage& Make(engine::ui::Parent parent, std::string name, const engine::ui::Layout& layout);

    explicit TrophyImage(std::vector<engine::Handle<engine::Image>> parts) : _parts(std::move(parts)) {}

    void SetPicture(const std::string& metal);
    const std::string& Picture() const { return _picture; }

    glm::vec4 Colour() const { return _colour; }
    void SetColour(glm::vec4 colour);

    static glm::vec4 MetalColour(const std::string& metal);

private:
    void Paint();

    std::vector<engine::Handle<engine::Image>> _parts;
    std::string _picture;
    glm::vec4 _colour{1.0f};
};

}  // namespace game
