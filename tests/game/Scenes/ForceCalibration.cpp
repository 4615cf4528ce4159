// Finds, for each reference point over the board's hole region and each opponent lane, the throw
// speed whose highest point lands there, and writes them to force_references.json.
//   ballgame_force_calibration [--write <file>] [--sweep]
#include "ForceCalibrator.h"
#include "ThrowRig.h"

#include "game/Scenes/AssetPaths.h"
#include "game/Scenes/BoardLayout.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    using namespace game;
    std::string output = AssetPath("force_references.json").string();
    bool sweep = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--write") == 0 && i + 1 < argc) output = argv[++i];
        if (std::strcmp(argv[i], "--sweep") == 0) sweep = true;
    }
    const IngameTuning tuning = IngameTuning::Load(AssetPath("physics.json"));
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--trace") != 0) continue;
        test::ThrowRig rig(tuning, std::getenv("BARE") ? BoardLayout{} : BoardCatalog::Load(AssetPath("boards.json")).boards.at(0));
        int frame = 0;
        rig.onFrame = [&frame](const glm::vec3& p, const glm::vec3& v) {
            if (frame++ % 3 == 0) fmt::print("{:4d} p=({:.2f},{:.2f},{:.2f}) v=({:.2f},{:.2f},{:.2f}) |v|={:.2f}\n", frame, p.x, p.y, p.z, v.x, v.y, v.z, glm::length(v));
        };
        fmt::print("{}\n", rig.ThrowFrom(LaneGeometry::BallWaitPosition(tuning, 0), {0.0f, 0, 1}, std::stof(argv[i + 1])).Describe());
        return 0;
    }
    if (argc > 4 && std::strcmp(argv[1], "--diagnose") == 0) {
        // --diagnose <board> <hole> <lane side>: the aimed throw with speeds around the calibrated one.
        const ForceReferenceData data = ForceReferenceData::Load(AssetPath("force_references.json"));
        const BoardLayout layout = BoardCatalog::Load(AssetPath("boards.json")).boards.at(std::stoul(argv[2]));
        test::ThrowRig rig(tuning, layout);
        const glm::vec3 target = rig.HolePosition(std::stoi(argv[3]));
        const float speed = test::NearestForce(data, target);
        if (argc > 5) {
            rig.onFrame = [](const glm::vec3& p, const glm::vec3& v) {
                fmt::print("  p=({:.2f},{:.2f},{:.2f}) |v|={:.2f}\n", p.x, p.y, p.z, glm::length(v));
            };
            fmt::print("{}\n", rig.Throw(std::stoi(argv[4]), target, std::stof(argv[5])).Describe());
            return 0;
        }
        for (float factor = 0.85f; factor < 1.151f; factor += 0.025f) {
            const test::ThrowOutcome outcome = rig.Throw(std::stoi(argv[4]), target, speed * factor);
            fmt::print("{:5.2f} ({:4.2f}x): {}\n", speed * factor, factor, outcome.Describe());
        }
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--check") == 0) {
        const ForceReferenceData data = ForceReferenceData::Load(AssetPath("force_references.json"));
        const BoardCatalog catalog = BoardCatalog::Load(AssetPath("boards.json"));
        int good = 0, total = 0;
        for (const BoardLayout& layout : catalog.boards) {
            test::ThrowRig rig(tuning, layout);
            for (int hole = 0; hole < static_cast<int>(layout.holes.size()); ++hole) {
                std::string line;
                for (int side : {-1, 1}) {
                    for (float r : {-0.3f, 0.0f, 0.3f}) {
                        const glm::vec3 target = rig.HolePosition(hole) + glm::vec3(r, 0.0f, r);
                        const test::ThrowOutcome outcome = rig.Throw(side, target, test::NearestForce(data, target));
                        good += outcome.IsHole(hole);
                        ++total;
                        line += outcome.IsHole(hole) ? "+" : (outcome.kind == test::ThrowOutcome::Kind::Hole ? std::to_string(outcome.index) : "-");
                    }
                    line += " ";
                }
                fmt::print("{:12} hole {} ({:5.2f},{:4.2f}) {:3}: {}\n", layout.name, hole, layout.holes[hole].x, layout.holes[hole].s, layout.holes[hole].value, line);
            }
        }
        fmt::print("{} of {} throws scored their hole\n", good, total);
        return 0;
    }
    if (sweep) {
        test::ThrowRig rig(tuning, BoardCatalog::Load(AssetPath("boards.json")).boards.at(0));
        for (float speed = 3.9f; speed <= 27.0f; speed += 0.5f) {
            const test::ThrowOutcome outcome = rig.ThrowFrom(LaneGeometry::BallWaitPosition(tuning, 0), {0.0f, 0, 1}, speed);
            fmt::print("{:5.2f} m/s ({:3.0f} px): {}\n", speed, speed * 700.0f / 27.0f, outcome.Describe());
        }
        return 0;
    }
    const ForceReferenceData data = test::ForceCalibrator(tuning).Calibrate();
    data.Save(output);
    fmt::print("{} points written to {}\n", data.points.size(), output);
    return 0;
}
