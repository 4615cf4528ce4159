// Finds, for each reference point over the board's hole region and each opponent lane, the throw
// speed whose highest point lands there, and writes them to force_references.json.
//   ballgame_force_calibration [--assets <dir>] [--write <file>] [--grid <metres>] [--overshoot <metres>]
//   ballgame_force_calibration [--assets <dir>] --check [--diagonal] [--obstacle <name>]
//       every opponent throw at every hole of every board that has opponents; with --diagonal
//       only the offsets the opponents draw (the same r on x and z), else the corners too; with
//       --obstacle that obstacle of the obstacles file stands on the lane, moving as in the game
//   ballgame_force_calibration [--assets <dir>] --diagnose <board> <hole> <lane side> [speed]
//   ballgame_force_calibration [--assets <dir>] --sweep [<board>] [-v]
//       the player's swipes of every length (100 to 700 px in 10 px steps), straight and at five
//       headings around each hole, on every board (normal, bonus, alternate; or the one of that
//       index), checked against the swipe range's rules; -v draws each hole's widest band
//   ballgame_force_calibration [--assets <dir>] --reach
//       how far up a board without holes each straight swipe length gets
#include "AimCheck.h"
#include "ForceCalibrator.h"
#include "SwipeSweep.h"
#include "ThrowRig.h"

#include "tests/support/TestAssets.h"

#include "game/Content/GameContent.h"
#include "game/Data/BoardsSO.h"
#include "game/Obstacle/ObstacleDataSO.h"
#include "game/Scenes/ObstacleTemplates.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace {

using namespace game;

// The placed template of the obstacle of that name, or null.
const TemplateData* FindObstacle(const ObstacleDataSO& obstacles, const std::string& name) {
    for (const TemplateData& placed : obstacles.obstacleTemplates)
        if (placed.template_.name == name) return &placed;
    return nullptr;
}

int Check(const GameContent& content, bool diagonal, const TemplateData* obstacle) {
    const IngameTuning& tuning = content.tuning;
    const ForceReferenceData& data = content.forceReferences;
    std::vector<BoardData> layouts = content.boards->boards;
    layouts.push_back(content.alternateBoard);
    std::vector<glm::vec2> offsets = test::AimOffsets();
    if (diagonal) offsets = test::DrawnAimOffsets();
    int scored = 0, acceptable = 0, total = 0;
    for (const BoardData& layout : layouts) {
        test::ThrowRig rig(tuning, layout);
        if (obstacle)
            rig.Place(obstacle->template_, obstacle->transformData.position,
                      engine::Transform::FromEulerDegrees(obstacle->transformData.rotation));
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

// Straight swipes, then for each hole five headings around it, at every swipe length.
std::vector<test::Sweep> SweepBoard(const IngameTuning& tuning, const BoardData& layout) {
    test::ThrowRig rig(tuning, layout);
    const glm::vec3 start = LaneGeometry::BallWaitPosition(tuning, 0);
    auto sweep = [&](const std::string& angle, const glm::vec3& direction) {
        test::Sweep result{angle, {}};
        for (int pixels : test::SweepLengths()) {
            const test::ThrowOutcome outcome = rig.ThrowFrom(start, direction, test::SwipeSpeed(pixels));
            result.points.push_back(
                {pixels, outcome.kind == test::ThrowOutcome::Kind::Hole ? outcome.index : -1,
                 outcome.kind != test::ThrowOutcome::Kind::Hole && outcome.apex.z < rig.BoardOrigin().z});
        }
        return result;
    };
    std::vector<test::Sweep> sweeps{sweep("straight", {0.0f, 0.0f, 1.0f})};
    for (int hole = 0; hole < static_cast<int>(layout.holes.size()); ++hole) {
        for (float dx : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) {
            const glm::vec3 aim = rig.HolePosition(hole) + glm::vec3(dx, 0.0f, 0.0f);
            sweeps.push_back(sweep(fmt::format("hole {} {:+.2f}", hole, dx), aim - start));
        }
    }
    return sweeps;
}

int Sweep(const IngameTuning& tuning, const std::vector<BoardData>& layouts, bool verbose) {
    std::vector<std::future<std::vector<test::Sweep>>> results;
    for (const BoardData& layout : layouts)
        results.push_back(std::async(std::launch::async, [&tuning, &layout] { return SweepBoard(tuning, layout); }));
    int failing = 0;
    for (size_t i = 0; i < layouts.size(); ++i) {
        const BoardData& layout = layouts[i];
        const std::vector<test::Sweep> sweeps = results[i].get();
        std::vector<float> distances;
        for (const HoleLayout& hole : layout.holes) distances.push_back(hole.s);
        const std::vector<std::string> problems = test::CheckSweeps(sweeps, distances);
        failing += !problems.empty();
        fmt::print("{:2} {:14} {}\n", i, layout.name,
                   problems.empty() ? "ok" : fmt::format("{} problems", problems.size()));
        fmt::print("   straight                      {}\n", test::Describe(sweeps.front()));
        for (size_t hole = 0; hole < layout.holes.size(); ++hole) {
            const test::Sweep* best = &sweeps.front();
            test::Band widest;
            for (const test::Sweep& sweep : sweeps) {
                const test::Band band = test::WidestBand(sweep, static_cast<int>(hole));
                if (band.width > widest.width) {
                    widest = band;
                    best = &sweep;
                }
            }
            const HoleLayout& place = layout.holes[hole];
            fmt::print("   hole {:2} ({:5.2f},{:4.2f}) {:3}: {:3} px", hole, place.x, place.s, place.value,
                       widest.width);
            if (verbose) fmt::print("  {}", test::Describe(*best));
            fmt::print("\n");
        }
        if (verbose)
            for (const std::string& problem : problems) fmt::print("   ! {}\n", problem);
    }
    fmt::print("{} of {} boards play the whole swipe range\n", layouts.size() - failing, layouts.size());
    return failing == 0 ? 0 : 1;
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

    if (has("--check")) {
        const std::shared_ptr<ObstacleDataSO> obstacles = MakeObstacleData(content.obstacles);
        const TemplateData* obstacle = nullptr;
        if (const int at = has("--obstacle"); at != 0 && at + 1 < argc) {
            obstacle = FindObstacle(*obstacles, argv[at + 1]);
            if (!obstacle) {
                fmt::print(stderr, "No obstacle {} in the obstacles file\n", argv[at + 1]);
                return 2;
            }
        }
        return Check(content, has("--diagonal") != 0, obstacle);
    }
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
    if (has("--reach")) {
        // Straight swipes on a board without holes: how far up the slope the ball gets.
        test::ThrowRig rig(tuning, BoardData{});
        const BoardSurface surface = BoardGeometry::Surface(tuning);
        const glm::vec3 start = LaneGeometry::BallWaitPosition(tuning, 0);
        for (int pixels : test::SweepLengths()) {
            const test::ThrowOutcome outcome = rig.ThrowFrom(start, {0.0f, 0.0f, 1.0f}, test::SwipeSpeed(pixels), true);
            // Height of the ball's lowest point above the foot of the slope, over the slope's rise per metre.
            const float rise = outcome.apex.y - tuning.ball.radius * surface.SlopeNormal().y -
                               surface.SlopePoint(0, 0).y;
            fmt::print("{:3} px: {:5.2f} m up the slope ({})\n", pixels, rise / surface.SlopeUp().y,
                       outcome.Describe());
        }
        return 0;
    }
    if (const int at = has("--sweep"); at != 0) {
        std::vector<BoardData> layouts = content.boards->boards;
        layouts.insert(layouts.end(), content.boards->bonusBoards.begin(), content.boards->bonusBoards.end());
        layouts.push_back(content.alternateBoard);
        if (at + 1 < argc && argv[at + 1][0] != '-') layouts = {layouts.at(std::stoul(argv[at + 1]))};
        return Sweep(tuning, layouts, has("-v") != 0);
    }
    const ForceReferenceData data = test::ForceCalibrator(tuning, grid, overshoot).Calibrate();
    data.Save(output);
    fmt::print("{} points written to {}\n", data.points.size(), output);
    return 0;
}
