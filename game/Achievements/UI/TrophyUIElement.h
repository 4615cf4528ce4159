#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec4.hpp>

#include <string>

namespace engine {
class Text;
}

namespace game {

class LeagueBadgeImage;
class TrophyImage;

// One trophy of the shelf: the league's trophy picture, its badge and its name. The trophy is
// lit (COLLECTED_COLOUR) once the player has left the league behind, dark at half opacity
// (UNCOLLECTED_COLOUR) before.
class TrophyUIElement final : public engine::Component {
public:
    static constexpr glm::vec4 COLLECTED_COLOUR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 UNCOLLECTED_COLOUR{0.0f, 0.0f, 0.0f, 0.5f};

    TrophyUIElement(engine::Handle<TrophyImage> trophyImage, engine::Handle<LeagueBadgeImage> badgeImage,
                    engine::Handle<engine::Text> trophyDescription)
        : trophyImage(trophyImage), badgeImage(badgeImage), trophyDescription(trophyDescription) {}

    // The two pictures and the description; a description of several words breaks after the
    // first, so that a league name fits the narrow shelf.
    void SetTrophyData(const std::string& trophy, const std::string& badge, const std::string& description);
    void Collect();
    void UnCollect();
    // The trophy picture's colour; white before any is set.
    glm::vec4 TrophyColour() const;

private:
    engine::Handle<TrophyImage> trophyImage;
    engine::Handle<LeagueBadgeImage> badgeImage;
    engine::Handle<engine::Text> trophyDescription;
};

}  // namespace game
