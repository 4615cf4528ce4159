#include "AimCheck.h"
#include "ForceCalibrator.h"
#include "ThrowRig.h"

#include "tests/support/TestAssets.h"

#include "game/Content/GameContent.h"
#include "game/Data/BoardsSO.h"
#include "game/Obstacle/ObstacleDataSO.h"
#include "game/Obstacle/ObstacleTween.h"
#include "game/Scenes/ObstacleTemplates.h"

#include "engine/scene/GameObject.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game::test {
namespace {

// The obstacles file, loaded once with the boards the opponents and the player throw at.
class ObstacleLane : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        content = new GameContent(GameContent::Load(AssetsDirectory()));
        obstacles = MakeObstacleData(content->obstacles);
    }
    static void TearDownTestSuite() {
        obstacles.reset();
        delete content;
    }

    static const ObstacleTemplateData* Template(const std::string& name) {
        for (const ObstacleTemplateData& data : content->obstacles.templates)
            if (data.name == name) return &data;
        return nullptr;
    }
    static const TemplateData* PlacedTemplate(const std::string& name) {
        for (size_t i = 0; i < content->obstacles.templates.size(); ++i)
            if (content->obstacles.templates[i].name == name) return &obstacles->obstacleTemplates[i];
        return nullptr;
    }
    static std::vector<BoardData> Layouts() {
        std::vector<BoardData> layouts = content->boards->boards;
        layouts.insert(layouts.end(), content->boards->bonusBoards.begin(), content->boards->bonusBoards.end());
        layouts.push_back(content->alternateBoard);
        return layouts;
    }

    static GameContent* content;
    static std::shared_ptr<ObstacleDataSO> obstacles;
};

GameContent* ObstacleLane::content = nullptr;
std::shared_ptr<ObstacleDataSO> ObstacleLane::obstacles;

// Stops every moving part and puts it at `progress` (0 to 1) of its way from the start point to
// the end point.
void Freeze(engine::GameObject& obstacle, float progress) {
    for (ObstacleTween* tween : obstacle.GetComponentsInChildren<ObstacleTween>(true)) {
        tween->SetEnabled(false);
        const ObstacleTweenData& motion = tween->Settings();
        engine::Transform& part = tween->GetTransform();
        if (motion.tweenType == TweenType::Move) {
            part.SetPosition(glm::mix(motion.startPoint, motion.endPoint, progress));
        } else {
            part.SetRotation(glm::slerp(engine::Transform::FromEulerDegrees(motion.startPoint),
                                        engine::Transform::FromEulerDegrees(motion.endPoint), progress));
        }
    }
}

bool Moves(const ObstacleTemplateData& data) {
    for (const ObstaclePartData& part : data.parts)
        if (part.tween) return true;
    return false;
}

// The throws tried at a hole, in order: the opponents' straight throws from their lanes, then
// the player's, then every aim offset of the opponents' square from the three lanes.
struct Attempt {
    int laneSide;
    glm::vec2 offset;
};

constexpr size_t OPPONENT_ATTEMPTS = 2;

std::vector<Attempt> Attempts() {
    std::vector<Attempt> attempts{{-1, glm::vec2(0.0f)}, {1, glm::vec2(0.0f)}, {0, glm::vec2(0.0f)}};
    for (const glm::vec2& offset : AimOffsets()) {
        if (offset == glm::vec2(0.0f)) continue;
        for (int side : {0, -1, 1}) attempts.push_back({side, offset});
    }
    return attempts;
}

const char* const CHECKED[] = {"Bollard", "Slider", "Paddle", "Posts", "Crate"};

TEST_F(ObstacleLane, EveryTemplateOfTheFileIsChecked) {
    const std::set<std::string> checked(std::begin(CHECKED), std::end(CHECKED));
    for (const ObstacleTemplateData& data : content->obstacles.templates)
        EXPECT_TRUE(checked.contains(data.name)) << data.name;
}

// An obstacle makes throws harder and never closes the lane: wherever its moving parts stand
// (both ends of their way and half-way), every hole of every board still takes some calibrated
// throw, at the speed the opponents use for it. Without an obstacle the opponents' straight
// throws score about five times in six; with one they miss more, but most still score.
TEST_P(ObstacleLane, EveryHoleStaysReachableAndTheOpponentsStillScore) {
    constexpr double OPPONENTS_STILL_SCORE = 0.55;  // of their straight throws
    const ObstacleTemplateData* data = Template(GetParam());
    ASSERT_NE(data, nullptr) << GetParam() << " is not in the obstacles file";
    const TemplateData& placed = *PlacedTemplate(GetParam());
    const std::vector<float> poses = Moves(*data) ? std::vector<float>{0.0f, 0.5f, 1.0f} : std::vector<float>{0.0f};
    const std::vector<Attempt> attempts = Attempts();

    int opponentThrows = 0;
    int opponentScores = 0;
    std::vector<std::string> closed;
    for (const BoardData& layout : Layouts()) {
        ThrowRig rig(content->tuning, layout);
        engine::GameObject& obstacle = rig.Place(placed.template_, placed.transformData.position,
                                                 engine::Transform::FromEulerDegrees(placed.transformData.rotation));
        for (float pose : poses) {
            Freeze(obstacle, pose);
            for (int hole = 0; hole < static_cast<int>(layout.holes.size()); ++hole) {
                bool reached = false;
                // The opponents' two straight throws always, then on until one scores.
                for (size_t i = 0; i < attempts.size() && (!reached || i < OPPONENT_ATTEMPTS); ++i) {
                    const Attempt& attempt = attempts[i];
                    const glm::vec3 target = rig.HolePosition(hole) +
                                             glm::vec3(attempt.offset.x, 0.0f, attempt.offset.y);
                    const bool scored = rig.Throw(attempt.laneSide, target,
                                                  NearestForce(content->forceReferences, target))
                                            .IsHole(hole);
                    reached = reached || scored;
                    if (i < OPPONENT_ATTEMPTS) {
                        ++opponentThrows;
                        opponentScores += scored;
                    }
                }
                if (!reached)
                    closed.push_back(fmt::format("{} hole {} with the moving parts at {}", layout.name, hole, pose));
            }
        }
    }
    EXPECT_TRUE(closed.empty()) << fmt::format("{} closes {} holes, the first {}", GetParam(), closed.size(),
                                               closed.empty() ? "" : closed.front());
    EXPECT_GE(opponentScores, OPPONENTS_STILL_SCORE * opponentThrows) << opponentScores << " of " << opponentThrows;
}

INSTANTIATE_TEST_SUITE_P(Templates, ObstacleLane, ::testing::ValuesIn(CHECKED),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace game::test
