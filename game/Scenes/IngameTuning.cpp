/*
 * Fills a tuning struct from a JSON file, section by section, keeping the struct's built-in value
 * wherever the file is silent. Load parses the whole file first, then takes one object for each of
 * ball, lane and board and copies the named keys over the defaults. A file may therefore hold just
 * the values it changes, while one that can't be opened or parsed ends in an exception.
 */
#include "game/Scenes/IngameTuning.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace game {
namespace {

// Leaves value untouched when the key is absent, so the caller's default stands. A key that is
// present must convert to T, or the JSON library throws.
template <class T>
void Read(const nlohmann::json& object, const char* key, T& value) {
    if (auto found = object.find(key); found != object.end()) value = found->get<T>();
}

// Returns a copy, and an empty object when the section is missing or isn't an object. The Read
// calls on it then find nothing and keep their defaults, as with "ball": 5.
nlohmann::json Section(const nlohmann::json& root, const char* key) {
    auto found = root.find(key);
    return found != root.end() && found->is_object() ? *found : nlohmann::json::object();
}

}  // namespace

IngameTuning IngameTuning::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("Cannot open {}", file.string()));
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(stream);
    } catch (const nlohmann::json::exception& error) {
        // Rethrown with the path and the parser's message, so both failures to load reach the
        // caller as std::runtime_error.
        throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), error.what()));
    }

    IngameTuning tuning;
    const nlohmann::json ball = Section(root, "ball");
    Read(ball, "radius", tuning.ball.radius);
    Read(ball, "mass", tuning.ball.mass);
    Read(ball, "linearDamping", tuning.ball.linearDamping);
    Read(ball, "angularDamping", tuning.ball.angularDamping);
    Read(ball, "drag", tuning.ball.drag);
    // The three contact values sit directly under "ball" in the file but in the nested material in
    // the struct.
    Read(ball, "friction", tuning.ball.material.friction);
    Read(ball, "rollingFriction", tuning.ball.material.rollingFriction);
    Read(ball, "restitution", tuning.ball.material.restitution);

    const nlohmann::json lane = Section(root, "lane");
    Read(lane, "length", tuning.lane.length);
    Read(lane, "width", tuning.lane.width);
    Read(lane, "behindThrowers", tuning.lane.behindThrowers);
    Read(lane, "wallHeight", tuning.lane.wallHeight);
    Read(lane, "wallThickness", tuning.lane.wallThickness);
    Read(lane, "friction", tuning.lane.friction);
    Read(lane, "opponentLaneOffset", tuning.lane.opponentLaneOffset);
    Read(lane, "ballWaitDistance", tuning.lane.ballWaitDistance);
    Read(lane, "backTriggerDistance", tuning.lane.backTriggerDistance);

    const nlohmann::json board = Section(root, "board");
    Read(board, "inclineDegrees", tuning.board.inclineDegrees);
    Read(board, "transitionRadius", tuning.board.transitionRadius);
    Read(board, "slopeLength", tuning.board.slopeLength);
    Read(board, "holeRadius", tuning.board.holeRadius);
    Read(board, "cupDepth", tuning.board.cupDepth);
    Read(board, "cellSize", tuning.board.cellSize);
    Read(board, "wallHeight", tuning.board.wallHeight);
    Read(board, "friction", tuning.board.friction);
    Read(board, "coinRadius", tuning.board.coinRadius);
    return tuning;
}

}  // namespace game
