/*
 * Checks single tweens: easing, loops, delays, ways to stop, angles, counters, and tweens on the
 * transforms of scene objects. A test gets a tween from a TweenRunner, configures it through
 * chained calls before the first Tick, then moves time with Tick, which calls the setters and
 * callbacks. These hold references to the test's variables, which must therefore live through the
 * last Tick. End values are compared for equality, since a finished tween has to land exactly on
 * them.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace {

struct EaseCase {
    Ease ease;
    float seconds;   // into a 2 s tween from 0 to 100
    float expected;  // value then
};

class TweenEase : public ::testing::TestWithParam<EaseCase> {};

TEST_P(TweenEase, ValueAtTimeFollowsTheCurve) {
    const EaseCase& c = GetParam();
    TweenRunner runner;
    float value = 0.0f;
    runner.To<float>([&] { return value; }, [&](float v) { value = v; }, 100.0f, 2.0f).SetEase(c.ease);
    // One Tick carries the whole time, so the value depends on the curve at seconds / 2 and not on
    // the number of steps.
    runner.Tick(c.seconds);
    EXPECT_NEAR(value, c.expected, 1e-3f);
}

// The fraction of the way is seconds / 2. InOutQuad at 0.5 s gives 2 * 0.25 * 0.25 = 0.125, so
// 12.5; InOutCubic at 1.5 s gives 1 - 4 * 0.25 * 0.25 * 0.25 = 0.9375, so 93.75. InBack first
// swings below the start, hence its negative value.
INSTANTIATE_TEST_SUITE_P(Tween, TweenEase,
                         ::testing::Values(EaseCase{Ease::Linear, 1.0f, 50.0f}, EaseCase{Ease::InQuad, 1.0f, 25.0f},
                                           EaseCase{Ease::OutQuad, 1.0f, 75.0f}, EaseCase{Ease::InOutQuad, 0.5f, 12.5f},
                                           EaseCase{Ease::InOutSine, 1.0f, 50.0f},
                                           EaseCase{Ease::InSine, 1.0f, 29.2893f}, EaseCase{Ease::InCubic, 1.0f, 12.5f},
                                           EaseCase{Ease::InOutCubic, 1.5f, 93.75f},
                                           EaseCase{Ease::OutBounce, 1.0f, 76.5625f},
                                           EaseCase{Ease::InBack, 1.0f, -8.76975f},
                                           EaseCase{Ease::OutExpo, 1.0f, 96.875f}),
                         [](const auto& info) {
                             // Test names cannot contain a decimal point, so the time is written
                             // in tenths of a second: 0.5 s becomes At5.
                             return std::string(EaseName(info.param.ease)) + "At" +
                                    std::to_string(static_cast<int>(info.param.seconds * 10));
                         });

TEST(Tween, EveryEaseStartsAtZeroAndEndsExactlyOnTheEndValue) {
    // Relies on the Ease values running from 0 to EASE_COUNT - 1 without gaps, so that the cast
    // yields a real ease each time.
    for (int i = 0; i < EASE_COUNT; ++i) {
        Ease ease = static_cast<Ease>(i);
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << EaseName(ease);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << EaseName(ease);

        TweenRunner runner;
        // Thirds and tenths have no exact float form, so a value interpolated to the end could
        // miss them by a rounding error. The equality below needs the end value itself.
        const glm::vec4 end(1.0f / 3.0f, 2.0f / 3.0f, 7.7f, 0.1f);
        glm::vec4 colour(0.1f, 0.2f, 0.3f, 1.0f);
        int completions = 0;
        runner.To<glm::vec4>([&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, end, 0.7f)
            .SetEase(ease)
            .OnComplete([&] { ++completions; });
        // Sixty frames make 1 s, well past the 0.7 s duration; the spare frames show that
        // OnComplete does not fire twice.
        for (int frame = 0; frame < 60; ++frame) runner.Tick(1.0f / 60.0f);
        EXPECT_EQ(colour, end) << EaseName(ease);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(runner.ActiveCount(), 0u);
    }
}

TEST(Tween, YoyoPulseGoesThereAndBackAndEndsOnTheStart) {
    TweenRunner runner;
    float scale = 1.0f;
    int completions = 0;
    runner.To<float>([&] { return scale; }, [&](float v) { scale = v; }, 1.15f, 1.0f)
        .SetEase(Ease::InOutSine)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    std::vector<float> seen;
    for (int step = 0; step < 4; ++step) {
        runner.Tick(0.5f);
        seen.push_back(scale);
    }
    // InOutSine is half done at half time: 1 + 0.15 / 2 = 1.075.
    EXPECT_NEAR(seen[0], 1.075f, 1e-5f);
    EXPECT_EQ(seen[1], 1.15f);
    EXPECT_NEAR(seen[2], 1.075f, 1e-5f);
    EXPECT_EQ(seen[3], 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, EndlessAngleSwingTakesTheShortWayAndCompletesItsLoop) {
    TweenRunner runner;
    float angle = 42.0f;
    // 42 and -42 lie 84 degrees apart, so the short way leads through 0. A loop count of -1
    // repeats without end.
    auto swing = runner.Angle([&] { return angle; }, [&](const float& v) { angle = v; }, -42.0f, 1.0f)
                     .SetEase(Ease::InOutCubic)
                     .SetLoops(-1, LoopType::Yoyo);
    runner.Tick(1.5f);  // halfway back
    EXPECT_NEAR(angle, 0.0f, 1e-4f);
    runner.Tick(1.0f);  // halfway out again
    EXPECT_NEAR(angle, 0.0f, 1e-4f);
    EXPECT_TRUE(swing.IsActive());
    swing.Complete();  // finishes the running leg: out to the end
    EXPECT_EQ(angle, -42.0f);
    EXPECT_FALSE(swing.IsActive());

    float heading = 350.0f;
    runner.Angle([&] { return heading; }, [&](const float& v) { heading = v; }, 10.0f, 1.0f).SetEase(Ease::Linear);
    runner.Tick(0.5f);
    // From 350 the short way to 10 is 20 degrees upward, so the middle reads 360. The setter gets
    // unwrapped angles on the way, but 10 rather than 370 at the end.
    EXPECT_NEAR(heading, 360.0f, 1e-4f);
    runner.Tick(0.5f);
    EXPECT_EQ(heading, 10.0f);
}

TEST(Tween, KillStopsWhereItStandsOrJumpsToTheEnd) {
    TweenRunner runner;
    float value = 0.0f;
    int completions = 0;
    auto stopped =
        runner.FromTo<float>([&](float v) { value = v; }, 0.0f, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
            ++completions;
        });
    runner.Tick(0.25f);
    // A plain Kill leaves the value at 0.25 * 10 = 2.5 and does not call OnComplete.
    stopped.Kill();
    runner.Tick(0.25f);
    EXPECT_EQ(value, 2.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(stopped.IsActive());

    auto finished = runner.FromTo<float>([&](float v) { value = v; }, 0.0f, 10.0f, 1.0f).OnComplete([&] {
        ++completions;
    });
    runner.Tick(0.25f);
    // With true, the end value is written and OnComplete runs before this call returns.
    finished.Kill(true);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    finished.Kill(true);  // already gone: nothing
    EXPECT_EQ(completions, 1);

    // A tween that kills itself from its own callback.
    TweenHandle self;
    int updates = 0;
    // The callback refers to self, which is assigned before the first Tick can call it. The handle
    // is then killed while the runner is still updating that tween.
    self = runner.FromTo<float>([&](float v) { value = v; }, 0.0f, 1.0f, 1.0f).OnUpdate([&] {
        ++updates;
        self.Kill();
    });
    runner.Tick(0.1f);
    runner.Tick(0.1f);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(self.IsActive());
}

TEST(Tween, DelayedTweenReadsItsStartWhenTheDelayEnds) {
    TweenRunner runner;
    float fill = 0.0f;
    // The getter is read when the delay ends at 0.5 s, by which time fill is 0.2. Half a second
    // later the value is 0.2 + 0.5 * (1 - 0.2) = 0.6; a start read at creation would give 0.5.
    runner.To<float>([&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    runner.Tick(0.25f);
    EXPECT_EQ(fill, 0.0f);
    fill = 0.2f;
    runner.Tick(0.25f);
    runner.Tick(0.5f);
    EXPECT_NEAR(fill, 0.6f, 1e-5f);
}

TEST(Tween, CounterReportsEachWholeValueOnce) {
    TweenRunner runner;
    std::vector<int> shown;
    // The starting 10 is not reported, because the first Tick already reaches 10 + 5 * 0.125 =
    // 10.625, which rounds to 11.
    runner.Counter(10, 15, 1.0f, [&](int v) { shown.push_back(v); }).SetEase(Ease::Linear);
    for (int i = 0; i < 8; ++i) runner.Tick(0.125f);
    // 10.625, 11.25, 11.875, 12.5, 13.125, 13.75, 14.375, 15 rounded, repeats dropped.
    EXPECT_EQ(shown, (std::vector<int>{11, 12, 13, 14, 15}));
}

TEST(Tween, UnscaledTweenRunsWhileGameTimeStands) {
    TweenRunner runner;
    float scaled = 0.0f, unscaled = 0.0f;
    runner.FromTo<float>([&](float v) { scaled = v; }, 0.0f, 1.0f, 1.0f).SetEase(Ease::Linear);
    runner.FromTo<float>([&](float v) { unscaled = v; }, 0.0f, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // The first argument is the scaled delta, the second the unscaled one; SetUpdate(true) makes a
    // tween follow the second.
    runner.Tick(0.0f, 0.5f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 0.5f);
}

class TweenTargetTest : public ::testing::Test {
protected:
    Time time;
    Scheduler scheduler{time};
    // The order of these members matters: the world is built from the time and the scheduler, and
    // the scene is created through the world.
    World world{time, scheduler};
    Scene& scene = world.CreateScene("Test");
};

TEST_F(TweenTargetTest, TweenOfAGoneObjectStopsSilently) {
    TweenRunner runner;
    GameObject& object = scene.CreateObject("Box");
    world.ActivateScene(scene, nullptr);
    int completions = 0;
    auto move = runner.Move(object.GetTransform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    runner.Tick(0.5f);
    EXPECT_NEAR(object.GetTransform().Position().x, 5.0f, 1e-5f);

    world.Destroy(object);
    world.FlushDestroyed();
    runner.Tick(0.25f);  // would write through a dead transform if it went on
    runner.Tick(1.0f);
    // A vanished target ends the tween as a plain Kill would, without a call to OnComplete.
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTargetTest, TransformHelpersEndExactlyAndRotateTheShortWay) {
    TweenRunner runner;
    GameObject& object = scene.CreateObject("Box");
    Transform& t = object.GetTransform();
    t.SetEulerAngles({0, 350, 0});
    runner.Rotate(t, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    runner.Scale(t, {2, 2, 2}, 1.0f);
    Transform& punched = scene.CreateObject("Label").GetTransform();
    auto punch = runner.PunchScale(punched, {0.5f, 0.5f, 0.5f}, 0.5f);

    runner.Tick(0.5f / 20.0f);  // the first swing's peak
    // The full punch would be 1 + 0.5 = 1.5; the bound leaves some slack below it.
    EXPECT_GT(punched.LocalScale().x, 1.4f);
    // Brings the total to 0.5 s: the punch is over, and the rotation is halfway at 350 + 10 = 360,
    // which reads back as 0.
    runner.Tick(0.5f - 0.5f / 20.0f);
    EXPECT_NEAR(t.EulerAngles().y, 0.0f, 1e-3f);  // through 0, not back through 180
    EXPECT_FALSE(punch.IsActive());
    EXPECT_EQ(punched.LocalScale(), glm::vec3(1, 1, 1));

    for (int i = 0; i < 4; ++i) runner.Tick(0.125f);
    // Compared with the rotation built directly from the end angles, so a result that is merely
    // close would fail.
    EXPECT_EQ(t.Rotation(), Transform::FromEulerDegrees({0, 10, 0}));
    EXPECT_EQ(t.LocalScale(), glm::vec3(2, 2, 2));
}

}  // namespace
}  // namespace engine::test
