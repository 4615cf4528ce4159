/*
 * Checks how a Sequence places tweens, gaps and callbacks on one timeline and plays them as a
 * unit. The runner makes the tweens, the sequence takes them over, and the runner's Tick moves the
 * whole. Children must be added before the sequence has started. The times are multiples of 0.25
 * s, which floats hold exactly, so the results are compared for equality.
 */
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    TweenHandle Linear(float& value, float from, float to, float seconds) {
        // The setter keeps a reference to value, so that variable must live as long as the tween
        // is ticked.
        return runner.FromTo<float>([&value](float v) { value = v; }, from, to, seconds).SetEase(Ease::Linear);
    }
    // Steps of 0.25 s; returns what `probe` read after each.
    std::vector<float> Run(int steps, const float& probe) {
        std::vector<float> seen;
        for (int i = 0; i < steps; ++i) {
            runner.Tick(0.25f);
            // The probe refers to the variable that the tween writes, so it is read anew after
            // each Tick.
            seen.push_back(probe);
        }
        return seen;
    }

    TweenRunner runner;
    std::vector<std::string> journal;
};

TEST_F(SequenceTest, PlacesChildrenOnOneTimeline) {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    Sequence sequence = runner.CreateSequence();
    // Join shares the start of the child appended before it and Insert takes an absolute time.
    // Neither lengthens the timeline here, which ends at 1 + 0.5 + 1 = 2.5 s, or ten steps.
    sequence
        .Append(Linear(x, 0, 1, 1.0f))  // x: 0 .. 1 s
        .Join(Linear(y, 0, 10, 0.5f))   // y: 0 .. 0.5 s
        .AppendInterval(0.5f)           // nothing: 1 .. 1.5 s
        .AppendCallback([&] { journal.push_back("callback"); })
        .Append(Linear(x, 1, 3, 1.0f))          // x again: 1.5 .. 2.5 s, not overwritten by the first
        .Insert(0.25f, Linear(z, 0, 1, 0.5f));  // z: 0.25 .. 0.75 s
    sequence.OnComplete([&] { journal.push_back("complete"); });

    std::vector<float> xs = Run(10, x);
    // x rests at 1 during the gap in steps 5 and 6, then climbs by 0.5 a step from 1 to 3.
    EXPECT_EQ(xs, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1, 1, 1.5f, 2, 2.5f, 3}));
    EXPECT_EQ(y, 10.0f);
    EXPECT_EQ(z, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"callback", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, CallbackRunsInTheStepThatReachesIt) {
    float x = 0.0f;
    Sequence sequence = runner.CreateSequence();
    sequence.Append(Linear(x, 0, 1, 1.0f)).AppendCallback([&] { journal.push_back("at 1 s"); });
    runner.Tick(0.75f);
    EXPECT_TRUE(journal.empty());
    // Moves from 0.75 s to 1.25 s, past the end at 1 s; the callback runs although no Tick lands
    // on its time.
    runner.Tick(0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"at 1 s"}));
}

TEST_F(SequenceTest, RestartLoopsReplayAndYoyoLoopsRewind) {
    float x = 0.0f;
    Sequence restart = runner.CreateSequence();
    restart.Append(Linear(x, 0, 1, 0.5f)).AppendCallback([&] { journal.push_back("end"); });
    restart.SetLoops(2, LoopType::Restart);
    // Each loop takes two steps. The step that ends the first loop shows its end value 1, not the
    // 0 at which the second starts.
    EXPECT_EQ(Run(4, x), (std::vector<float>{0.5f, 1, 0.5f, 1}));
    EXPECT_EQ(journal, (std::vector<std::string>{"end", "end"}));

    float a = 0.0f, b = 0.0f;
    Sequence yoyo = runner.CreateSequence();
    yoyo.Append(Linear(a, 0, 1, 0.5f)).Append(Linear(b, 0, 1, 0.5f));
    yoyo.SetLoops(2, LoopType::Yoyo);
    std::vector<float> as, bs;
    for (int i = 0; i < 8; ++i) {
        runner.Tick(0.25f);
        as.push_back(a);
        bs.push_back(b);
    }
    // On the way out a moves in steps 1 and 2 and b in steps 3 and 4. The way back mirrors this: b
    // unwinds in steps 5 and 6 while a waits at 1, then a unwinds in steps 7 and 8.
    EXPECT_EQ(as, (std::vector<float>{0.5f, 1, 1, 1, 1, 1, 0.5f, 0}));
    EXPECT_EQ(bs, (std::vector<float>{0, 0, 0.5f, 1, 0.5f, 0, 0, 0}));
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsChildrenAndStartedOnesCannotJoin) {
    float x = 0.0f, y = 0.0f;
    TweenHandle child = Linear(x, 0, 1, 1.0f);
    Sequence sequence = runner.CreateSequence();
    sequence.Append(child);
    runner.Tick(0.5f);

    TweenHandle late = Linear(y, 0, 1, 1.0f);
    sequence.Append(late);  // refused: the sequence has started; `late` runs on its own
    runner.Tick(0.25f);
    EXPECT_EQ(y, 0.25f);
    EXPECT_EQ(x, 0.75f);

    // The kill leaves x at 0.75, where it stands, and the child's own handle turns inactive with
    // the sequence.
    sequence.Kill();
    EXPECT_FALSE(child.IsActive());
    runner.Tick(0.25f);
    EXPECT_EQ(x, 0.75f);
}

}  // namespace
}  // namespace engine::test
