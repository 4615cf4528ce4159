/*
 * Reads the sceneries in file order, each starting from the defaults of SceneryData and replacing
 * only what its entry gives. Colours, vectors and pieces go through the shared shape readers,
 * which receive the entry's place for their messages.
 */
#include "game/Content/SceneryReader.h"

#include "game/Content/ShapePieceReader.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

ScenerySetData ReadScenerySet(const nlohmann::json& root) {
    ScenerySetData set;
    set.currentEnvironmentIndex = root.value("currentEnvironmentIndex", 0);
    if (set.currentEnvironmentIndex < 0)
        throw std::invalid_argument(
            fmt::format("currentEnvironmentIndex must not be negative, not {}", set.currentEnvironmentIndex));
    const auto list = root.find("sceneries");
    if (list == root.end() || !list->is_array() || list->empty())
        throw std::invalid_argument("sceneries must be a list of at least one scenery");
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string where = fmt::format("sceneries[{}]", i);
        SceneryData scenery;
        scenery.name = entry.value("name", where);
        scenery.skyColour = ReadColour(entry, "sky", scenery.skyColour, where);
        scenery.groundColour = ReadColour(entry, "ground", scenery.groundColour, where);
        // The light may be left out as a whole, or any of its keys may be; the defaults then stay.
        if (const auto light = entry.find("light"); light != entry.end()) {
            const std::string at = where + ".light";
            // ReadColour works with four channels, so the default is given an alpha of 1 and the
            // alpha of the result is dropped.
            scenery.lightColour = glm::vec3(ReadColour(*light, "colour", glm::vec4(scenery.lightColour, 1.0f), at));
            scenery.lightIntensity = light->value("intensity", scenery.lightIntensity);
            if (!(scenery.lightIntensity >= 0.0f))
                throw std::invalid_argument(fmt::format("{}.intensity must not be negative", at));
            scenery.lightRotation = ReadVector3(*light, "rotation", scenery.lightRotation, at);
        }
        // With false, pieces are not solid unless they say so, and one that does may have any
        // shape.
        scenery.pieces = ReadShapePieces(entry.value("pieces", nlohmann::json::array()), where + ".pieces", false);
        set.sceneries.push_back(std::move(scenery));
    }
    return set;
}

}  // namespace game
