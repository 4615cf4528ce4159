// Finds, for each reference point over the board's hole region and each opponent lane, the throw
// speed whose highest point lands there, and writes them to force_references.json.
//   ballgame_force_calibration [--assets <dir>] [--write <file>] [--grid <metres>] [--overshoot <metres>]
//   ballgame_force_calibration [--assets <dir>] --check [--diagonal]
//       every opponent throw at every hole of every board that has opponents; with --diagonal
//       only the offsets the opponents draw (the same r on x and z), else the corners too
//   ballgame_force_calibration [--assets <dir>] --diagnose <board> <hole> <lane side> [speed]
//   ballgame_force_calibration [--assets <dir>] --sweep
#include "AimCheck.h"
#include "ForceCalibrator.h"
#include "ThrowRig.h"

#include "tests/support/TestAssets.h"

#include "game/Content/GameContent.h"
#include "game/Data/BoardsSO.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace game;

int Check(const GameContent& content, bool diagonal) {
    const IngameTuning& tuning = content.tuning;
    const ForceReferenceData& data = content.forceReferences;
    std::vector<BoardData> layouts = content.boards->boards;
    layouts.push_back(content.alternateBoard);
    std::vector<glm::vec2> offsets = test::AimOffsets();
    if (diagonal) offsets = test::DrawnAimOffsets();
    int scored = 0, acceptable = 0, total = 0;
    for (const BoardData& layout : layouts) {
        test::ThrowRig rig(tuning, layout);
        for (int hole = 0; hole < static_cast<int>(layout.holes.size()); ++hole) {
            const std::vector<test::AimThrow> throws = test::CheckAim(rig, data, layout, offsets, {hole});
            for (const test::AimThrow& aim : throws) {
                scored += aim.Scored();
                acceptable += aim.Acceptable();
                ++total;
            }
            const HoleLayout& place = layout.holes[static_cast<size_t>(hole)];
            fmt::print("{:12} hole {} ({:5.2f},{:4.2f}) {:3}: {}\n", layout.name, hole, place.x, place.s, place.value,
                       test::Summary(throws));
        }
    }
    fmt::print("{} of {} throws scored their hole, {} acceptable\n", scored, total, acceptable);
    return acceptable == total ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path assets = test::AssetsDirectory();
    std::string output;
    float grid = test::ForceCalibrator::GRID_SPACING;
    float overshoot = test::ForceCalibrator::APEX_OVERSHOOT;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0) assets = argv[i + 1];
        if (std::strcmp(argv[i], "--write") == 0) output = argv[i + 1];
        if (std::strcmp(argv[i], "--grid") == 0) grid = std::stof(argv[i + 1]);
        if (std::strcmp(argv[i], "--overshoot") == 0) overshoot = std::stof(argv[i + 1]);
    }
    auto has = [&](const char* flag) {
        for (int i = 1; i < argc; ++i)
            if (std::strcmp(argv[i], flag) == 0) return i;
        return 0;
    };
    if (output.empty()) output = (assets / "force_references.json").string();
    const GameContent content = GameContent::Load(assets);
    const IngameTuning& tuning = content.tuning;

    if (has("--check")) return Check(content, has("--diagonal") != 0);
    if (const int at = has("--diagnose"); at != 0 && at + 3 < argc) {
        // The aimed throw with speeds around the calibrated one, or traced at the given speed.
        const ForceReferenceData& data = content.forceReferences;
        const BoardData& layout = content.boards->boards.at(std::stoul(argv[at + 1]));
        test::ThrowRig rig(tuning, layout);
        const glm::vec3 target = rig.HolePosition(std::stoi(argv[at + 2]));
        const int side = std::stoi(argv[at + 3]);
        if (at + 4 < argc) {
            rig.onFrame = [](const glm::vec3& p, const glm::vec3& v) {
                fmt::print("  p=({:.2f},{:.2f},{:.2f}) |v|={:.2f}\n", p.x, p.y, p.z, glm::length(v));
            };
            fmt::print("{}\n", rig.Throw(side, target, std::stof(argv[at + 4])).Describe());
            return 0;
        }
        const float speed = test::NearestForce(data, target);
        for (float factor = 0.85f; factor < 1.151f; factor += 0.025f) {
            const test::ThrowOutcome outcome = rig.Throw(side, target, speed * factor);
            fmt::print("{:5.2f} ({:4.2f}x): {}\n", speed * factor, factor, outcome.Describe());
        }
        return 0;
    }
    if (has("--sweep")) {
        test::ThrowRig rig(tuning, content.boards->boards.at(0));
        for (float speed = 3.9f; speed <= 27.0f; speed += 0.5f) {
            const test::ThrowOutcome outcome = rig.ThrowFrom(LaneGeometry::BallWaitPosition(tuning, 0), {0.0f, 0, 1},
                                                             speed);
            fmt::print("{:5.2f} m/s ({:3.0f} px): {}\n", speed, speed * 700.0f / 27.0f, outcome.Describe());
        }
        return 0;
    }
    const ForceReferenceData data = test::ForceCalibrator(tuning, grid, overshoot).Calibrate();
    data.Save(output);
    fmt::print("{} points written to {}\n", data.points.size(), output);
    return 0;
}
