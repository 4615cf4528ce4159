#pragma once

#include <glm/vec3.hpp>

#include <filesystem>
#include <vector>

namespace game {

// One calibrated point over the board: where it is (world space, on the slope) and the throw
// speed that brings a ball's highest point there, from each opponent lane and the value used.
struct ForceReferenceEntry {
    glm::vec3 position{0.0f};
    float laneSpeeds[2] = {0.0f, 0.0f};  // metres per second, from lane 0 and lane 1
    float forceValue = 0.0f;             // metres per second, what the opponents use
};

// The calibrated throw speeds, written by the calibration program and read by the scene.
struct ForceReferenceData {
    float gridSpacing = 0.0f;  // metres between neighbouring points
    std::vector<ForceReferenceEntry> points;

    // A missing or invalid file throws ContentError; a file that cannot be written, std::runtime_error.
    static ForceReferenceData Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;
};

}  // namespace game
