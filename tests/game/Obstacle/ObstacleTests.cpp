/*
 * Checks how an obstacle part takes hits and how a moving part travels. The hit cases strike a
 * part once per frame and note the contact after which its object is gone. The motion tests build
 * one part with a tween, advance the world and the tween runner together, and compare the part's
 * position or rotation with what the delay and duration give for that time.
 */
#include "tests/game/Obstacle/ObstacleParts.h"
#include "tests/support/TestWorld.h"

#include "game/Obstacle/ObstacleTween.h"

#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace game::testing {
namespace {

struct HitCase {
    const char* name;
    bool breakable;
    int32_t hitPoints;
    std::optional<int> breaksAt;  // the contact that breaks it; none: it never breaks
};

class ObstacleHits : public ::testing::TestWithParam<HitCase> {};

TEST_P(ObstacleHits, ABreakablePartBreaksAtItsLastHitPoint) {
    const HitCase& row = GetParam();
    engine::test::TestWorld tw;
    engine::Scene& scene = tw.world.CreateScene("Test");
    engine::GameObject& root = scene.CreateObject("Obstacle");
    Obstacle& part = AddPart(root, "Part", row.breakable, row.hitPoints);
    engine::GameObject& ballObject = scene.CreateObject("Ball");
    tw.world.ActivateScene(scene, nullptr);
    TestBall ball(ballObject);
    // Kept as a handle because a breaking part takes its object with it; the handle can still be
    // asked whether the object lives.
    const engine::Handle<engine::GameObject> partObject(&part.GetGameObject());

    std::optional<int> brokeAt;
    // Five contacts exceed the largest hit count of 3, so an unbreakable part gets more than
    // enough hits and leaves brokeAt empty. The loop ends at the break because part must not be
    // used once its object is destroyed.
    for (int contact = 1; contact <= 5 && !brokeAt; ++contact) {
        part.OnHit(ball);
        // The object goes with the frame and not inside OnHit, so its handle is asked after the
        // step.
        tw.StepFrame(1.0 / 60.0);
        if (!partObject.IsAlive()) brokeAt = contact;
    }
    EXPECT_EQ(brokeAt, row.breaksAt);
}

INSTANTIATE_TEST_SUITE_P(Parts, ObstacleHits,
                         ::testing::Values(HitCase{"OneHitPoint", true, 1, 1}, HitCase{"ThreeHitPoints", true, 3, 3},
                                           HitCase{"NotBreakable", false, 1, std::nullopt},
                                           HitCase{"NotBreakableThreeHitPoints", false, 3, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// A world with a tween runner ticked every frame, and one moving part.
class ObstacleMotion : public ::testing::Test {
protected:
    // Call it once per test. The runner is added before the scene comes alive with the tween in
    // it, and the start position is set before activation because the first leg begins where the
    // part stands.
    ObstacleTween& Build(const ObstacleTweenData& motion, const glm::vec3& start) {
        tweens = &tw.world.AddSystem(std::make_unique<engine::TweenRunner>());
        engine::Scene& scene = tw.world.CreateScene("Test");
        part = &scene.CreateObject("Part");
        part->GetTransform().SetPosition(start);
        ObstacleTween& tween = part->AddComponent<ObstacleTween>(motion);
        tw.world.ActivateScene(scene, nullptr);
        return tween;
    }

    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += FRAME) {
            tw.StepFrame(FRAME);
            // The runner is ticked by hand with the same step as the world, so delays and tweens
            // advance together.
            tweens->Tick(static_cast<float>(FRAME));
        }
    }

    static constexpr double FRAME = 1.0 / 100.0;
    engine::test::TestWorld tw;
    engine::TweenRunner* tweens = nullptr;
    engine::GameObject* part = nullptr;
};

// Delay and duration make a leg 1.5 s long, and linear easing makes the distance proportional to
// the time, which lets the tests work out positions in between.
ObstacleTweenData Motion(TweenType type, const glm::vec3& start, const glm::vec3& end) {
    ObstacleTweenData motion;
    motion.tweenType = type;
    motion.startPoint = start;
    motion.endPoint = end;
    motion.delayBetweenTweens = 0.5f;
    motion.tweenDuration = 1.0f;
    motion.easeType = engine::Ease::Linear;
    return motion;
}

// From where it stands, after the delay to the end point, after the delay back to the start
// point, and again; disabled it stands still, enabled it starts over toward the end point.
TEST_F(ObstacleMotion, MovesBackAndForthAndStopsWhenDisabled) {
    ObstacleTween& tween = Build(Motion(TweenType::Move, {-1.0f, 0.0f, 3.0f}, {1.0f, 0.0f, 3.0f}), {0.0f, 0.0f, 3.0f});
    const auto x = [&] { return part->GetTransform().Position().x; };
    Run(0.5);
    EXPECT_NEAR(x(), 0.0f, 1e-4f) << "waits out the delay";
    // 1.0 s in total: 0.5 s of delay and half of the leg from 0 to 1, hence 0.5.
    Run(0.5);
    EXPECT_NEAR(x(), 0.5f, 0.02f) << "the first leg starts where the part stands";
    Run(0.5);
    EXPECT_NEAR(x(), 1.0f, 1e-4f);
    // 2.5 s in total, which is 0.5 s into the way back from 1 to -1, hence 0. The part covers 0.02
    // per frame on this leg, so the tolerance of 0.03 allows for one frame.
    Run(0.5 + 0.5);
    EXPECT_NEAR(x(), 0.0f, 0.03f);
    Run(0.5);
    EXPECT_NEAR(x(), -1.0f, 1e-4f);
    Run(1.5);
    EXPECT_NEAR(x(), 1.0f, 1e-4f) << "and again";

    // Stops in the middle of a leg: 0.5 s of delay and 0.4 s of the way from 1 to -1 put the part
    // near 0.2.
    Run(0.9);
    tween.SetEnabled(false);
    const float stopped = x();
    Run(2.0);
    EXPECT_EQ(x(), stopped);
    EXPECT_EQ(tweens->ActiveCount(), 0u);
    tween.SetEnabled(true);
    // One whole leg, delay included. Reaching 1 shows that the motion starts over toward the end
    // point instead of finishing the interrupted way to -1.
    Run(1.5);
    EXPECT_NEAR(x(), 1.0f, 1e-4f);

    tw.world.Destroy(*part);
    tw.StepFrame(FRAME);
    EXPECT_EQ(tweens->ActiveCount(), 0u) << "the tweens of a destroyed part stop with it";
}

TEST_F(ObstacleMotion, TurnsBetweenItsTwoRotations) {
    Build(Motion(TweenType::Rotate, {0.0f, -50.0f, 0.0f}, {0.0f, 50.0f, 0.0f}), {0.0f, 0.0f, 3.0f});
    // Degrees between the part's rotation and a turn of `degrees` about y.
    const auto offBy = [&](float degrees) {
        const glm::quat wanted = engine::Transform::FromEulerDegrees({0.0f, degrees, 0.0f});
        // A quaternion and its negative are the same rotation, hence the absolute value. Rounding
        // can push the dot product just above 1, where acos gives NaN, hence the limit.
        const float cosine = std::min(1.0f, std::abs(glm::dot(part->GetTransform().Rotation(), wanted)));
        return glm::degrees(2.0f * std::acos(cosine));
    };
    Run(1.5);
    EXPECT_LT(offBy(50.0f), 0.01f);
    // 2.5 s in total, half of the way back from 50 to -50. The long way round would pass through
    // 180 here instead of 0.
    Run(1.0);
    EXPECT_LT(offBy(0.0f), 0.5f) << "the short way, through 0";
    Run(0.5);
    EXPECT_LT(offBy(-50.0f), 0.01f);
}

TEST_F(ObstacleMotion, AnyOtherTypeStandsStill) {
    Build(Motion(static_cast<TweenType>(7), {-1.0f, 0.0f, 3.0f}, {1.0f, 0.0f, 3.0f}), {0.0f, 0.0f, 3.0f});
    // Time enough for two full legs, so a motion of either kind would show.
    Run(3.0);
    EXPECT_EQ(part->GetTransform().Position(), glm::vec3(0.0f, 0.0f, 3.0f));
    EXPECT_EQ(tweens->ActiveCount(), 0u);
}

}  // namespace
}  // namespace game::testing
