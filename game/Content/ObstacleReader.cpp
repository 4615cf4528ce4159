/*
 * Builds the set of obstacles from JSON, working down from template to part to shape pieces and
 * optional tween. Each level passes a text such as "templates[0].parts[1]" to the next, so an
 * error names the exact entry. Positions are checked against the lane's tuning as soon as a part
 * is read, because only the template level knows where its parts end up in the world. The first
 * invalid value ends the reading with std::invalid_argument.
 */
#include "game/Content/ObstacleReader.h"

#include "game/Content/ShapePieceReader.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace game {
namespace {

// Both 0 and 1 are allowed, and the negated test also refuses NaN. The fallback goes through the
// same check as a value from the file.
float Chance(const nlohmann::json& root, const char* key, float fallback) {
    const float value = root.value(key, fallback);
    if (!(value >= 0.0f && value <= 1.0f))
        throw std::invalid_argument(fmt::format("{} must lie between 0 and 1, not {}", key, value));
    return value;
}

// Compares the text with the engine's own name for each ease, so an ease added to the engine
// within EASE_COUNT is understood here without a change. When the key is absent, the name of
// InOutSine is looked up in the same way.
engine::Ease ReadEase(const nlohmann::json& tween, const std::string& where) {
    const std::string name = tween.value("ease", std::string(engine::EaseName(engine::Ease::InOutSine)));
    for (int i = 0; i < engine::EASE_COUNT; ++i)
        if (engine::EaseName(static_cast<engine::Ease>(i)) == name) return static_cast<engine::Ease>(i);
    throw std::invalid_argument(fmt::format("{}.ease {} is not an ease", where, name));
}

// The type is required and decides how the two points are read later; the other keys fall back to
// the defaults of ObstacleTweenData. A delay of 0 is allowed, but a duration of 0 is not.
ObstacleTweenData ReadTween(const nlohmann::json& tween, const std::string& where) {
    ObstacleTweenData data;
    const std::string type = tween.at("type").get<std::string>();
    if (type == "move") {
        data.tweenType = TweenType::Move;
    } else if (type == "rotate") {
        data.tweenType = TweenType::Rotate;
    } else {
        throw std::invalid_argument(fmt::format("{}.type {} is neither move nor rotate", where, type));
    }
    data.startPoint = ReadVector3(tween, "start", data.startPoint, where);
    data.endPoint = ReadVector3(tween, "end", data.endPoint, where);
    data.delayBetweenTweens = tween.value("delay", data.delayBetweenTweens);
    data.tweenDuration = tween.value("duration", data.tweenDuration);
    if (!(data.delayBetweenTweens >= 0.0f))
        throw std::invalid_argument(fmt::format("{}.delay must not be negative", where));
    if (!(data.tweenDuration > 0.0f))
        throw std::invalid_argument(fmt::format("{}.duration must be greater than 0", where));
    data.easeType = ReadEase(tween, where);
    return data;
}

// Between the roll-back trigger and the foot of the board, inside the walls.
void RequireOnLane(const glm::vec3& point, const IngameTuning& tuning, const std::string& what) {
    const LaneTuning& lane = tuning.lane;
    // Both ends and both sides are exclusive, so a point exactly on a limit is refused: with a
    // width of 2, x must stay strictly between -1 and 1. The height is not tested, nor is the
    // extent of the pieces around the point.
    if (point.z <= lane.backTriggerDistance || point.z >= lane.length || std::fabs(point.x) >= 0.5f * lane.width)
        throw std::invalid_argument(fmt::format("{} at x {} z {} is not on the lane", what, point.x, point.z));
}

ObstaclePartData ReadPart(const nlohmann::json& entry, const std::string& where) {
    ObstaclePartData part;
    // A part without a name is called by its place in the file, for example
    // "templates[0].parts[1]".
    part.name = entry.value("name", where);
    part.position = ReadVector3(entry, "position", part.position, where);
    part.rotation = ReadVector3(entry, "rotation", part.rotation, where);
    part.breakable = entry.value("breakable", part.breakable);
    part.hitPoints = entry.value("hitPoints", part.hitPoints);
    if (part.hitPoints < 1) throw std::invalid_argument(fmt::format("{}.hitPoints must be at least 1", where));
    part.particleColour = ReadColour(entry, "particleColour", part.particleColour, where);
    // The last argument makes pieces solid unless they say otherwise, and limits solid ones to
    // shapes that can collide. A missing list is read as empty and then fails the check for a
    // solid piece below.
    part.pieces = ReadShapePieces(entry.value("pieces", nlohmann::json::array()), where + ".pieces", true);
    bool solid = false;
    for (const ShapePiece& piece : part.pieces) solid = solid || piece.solid;
    if (!solid) throw std::invalid_argument(fmt::format("{} has no solid piece", where));
    // A part without this key keeps an empty tween, which ReadTemplate tests before it looks at
    // the points.
    if (const auto tween = entry.find("tween"); tween != entry.end()) part.tween = ReadTween(*tween, where + ".tween");
    return part;
}

ObstacleTemplateData ReadTemplate(const nlohmann::json& entry, const std::string& where, const IngameTuning& tuning) {
    ObstacleTemplateData data;
    data.name = entry.value("name", where);
    data.placement.position = ReadVector3(entry, "position", data.placement.position, where);
    data.placement.rotation = ReadVector3(entry, "rotation", data.placement.rotation, where);
    const auto parts = entry.find("parts");
    if (parts == entry.end() || !parts->is_array() || parts->empty())
        throw std::invalid_argument(fmt::format("{}.parts must be a list of at least one part", where));
    // One rotation serves all the parts, since they share the template's placement.
    const glm::quat rotation = engine::Transform::FromEulerDegrees(data.placement.rotation);
    for (size_t i = 0; i < parts->size(); ++i) {
        const std::string at = fmt::format("{}.parts[{}]", where, i);
        ObstaclePartData part = ReadPart((*parts)[i], at);
        // A part's position is relative to its template, so it is turned and shifted into the
        // world before the test. Without a rotation, a template at z 5 with a part at z 1 is
        // tested at z 6.
        RequireOnLane(data.placement.position + rotation * part.position, tuning, at);
        // The points of a move are already world positions and are tested without the placement.
        // Those of a rotation are angles, for which the lane's limits mean nothing.
        if (part.tween && part.tween->tweenType == TweenType::Move) {
            RequireOnLane(part.tween->startPoint, tuning, at + ".tween.start");
            RequireOnLane(part.tween->endPoint, tuning, at + ".tween.end");
        }
        data.parts.push_back(std::move(part));
    }
    return data;
}

}  // namespace

// Values absent at the top level keep the defaults of ObstacleSetData, but the template list has
// no default. Templates keep the order of the file.
ObstacleSetData ReadObstacleSet(const nlohmann::json& root, const IngameTuning& tuning) {
    ObstacleSetData set;
    set.currentLevelIndex = root.value("currentLevelIndex", set.currentLevelIndex);
    if (set.currentLevelIndex < 0)
        throw std::invalid_argument(
            fmt::format("currentLevelIndex must not be negative, not {}", set.currentLevelIndex));
    set.spawnChance = Chance(root, "spawnChance", set.spawnChance);
    set.breakableChance = Chance(root, "breakableChance", set.breakableChance);
    const auto list = root.find("templates");
    if (list == root.end() || !list->is_array() || list->empty())
        throw std::invalid_argument("templates must be a list of at least one obstacle");
    for (size_t i = 0; i < list->size(); ++i)
        set.templates.push_back(ReadTemplate((*list)[i], fmt::format("templates[{}]", i), tuning));
    return set;
}

}  // namespace game
