/*
 * Turns the calibrated throw speeds into JSON and back. Loading runs inside ReadJsonFile, so a
 * missing key or a wrong type surfaces as a ContentError naming the file. Saving builds the whole
 * document in memory before it opens the file. Both directions spell out the same keys, so a key
 * renamed in one must be renamed in the other.
 */
#include "game/Content/ForceReferenceData.h"

#include "game/Content/JsonFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace game {
namespace {

// Three decimals keep the file readable and diffs small.
double Rounded(float value) { return std::round(static_cast<double>(value) * 1000.0) / 1000.0; }

}  // namespace

ForceReferenceData ForceReferenceData::Load(const std::filesystem::path& file) {
    return ReadJsonFile(file, [](const nlohmann::json& root) {
        ForceReferenceData data;
        // Optional, with 0 when absent; the list and each point's keys go through at(), which
        // throws when they are missing.
        data.gridSpacing = root.value("gridSpacing", 0.0f);
        for (const nlohmann::json& point : root.at("points")) {
            ForceReferenceEntry entry;
            const nlohmann::json& position = point.at("position");
            entry.position = {position.at(0).get<float>(), position.at(1).get<float>(), position.at(2).get<float>()};
            const nlohmann::json& lanes = point.at("laneSpeeds");
            entry.laneSpeeds[0] = lanes.at(0).get<float>();
            entry.laneSpeeds[1] = lanes.at(1).get<float>();
            entry.forceValue = point.at("forceValue").get<float>();
            data.points.push_back(entry);
        }
        return data;
    });
}

void ForceReferenceData::Save(const std::filesystem::path& file) const {
    nlohmann::json root;
    root["gridSpacing"] = Rounded(gridSpacing);
    nlohmann::json points = nlohmann::json::array();
    for (const ForceReferenceEntry& entry : this->points) {
        // In nested braces nlohmann makes an object of pairs that start with a string and an array
        // of anything else, so the numbers become lists.
        points.push_back(
            {{"position", {Rounded(entry.position.x), Rounded(entry.position.y), Rounded(entry.position.z)}},
             {"laneSpeeds", {Rounded(entry.laneSpeeds[0]), Rounded(entry.laneSpeeds[1])}},
             {"forceValue", Rounded(entry.forceValue)}});
    }
    root["points"] = std::move(points);
    std::ofstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
    stream << root.dump(1) << '\n';
}

}  // namespace game
