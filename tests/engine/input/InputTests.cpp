#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/input/ScriptedPointerSource.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

struct PointerState {
    bool down, held, up;
    bool operator==(const PointerState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PointerState& s) {
    return out << "{down " << s.down << ", held " << s.held << ", up " << s.up << "}";
}

class InputTest : public ::testing::Test {
protected:
    PointerState Frame() {
        time.Advance(1.0 / 60.0);
        input.BeginFrame();
        return {input.GetPointerDown(), input.GetPointer(), input.GetPointerUp()};
    }

    Time time;
    Input input{time};
    ManualInputSource& manual = input.AddSource(std::make_unique<ManualInputSource>());
};

TEST_F(InputTest, PointerGoesDownHeldUpAcrossFrames) {
    manual.PushPointerDown({100, 200});
    EXPECT_EQ(Frame(), (PointerState{true, true, false}));
    EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 200));

    manual.PushPointerMove({110, 260});
    EXPECT_EQ(Frame(), (PointerState{false, true, false}));
    EXPECT_EQ(input.PointerPosition(), glm::vec2(110, 260));

    manual.PushPointerUp({120, 300});
    EXPECT_EQ(Frame(), (PointerState{false, false, true}));
    EXPECT_EQ(input.PointerPosition(), glm::vec2(120, 300));

    EXPECT_EQ(Frame(), (PointerState{false, false, false}));
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreBothSeen) {
    manual.PushPointerDown({5, 5});
    manual.PushPointerUp({6, 6});
    EXPECT_EQ(Frame(), (PointerState{true, false, true}));
    EXPECT_EQ(Frame(), (PointerState{false, false, false}));

    manual.PushKeyDown(Key::Return);
    manual.PushKeyUp(Key::Return);
    Frame();
    EXPECT_TRUE(input.GetKeyDown(Key::Return));
    EXPECT_TRUE(input.GetKeyUp(Key::Return));
    EXPECT_FALSE(input.GetKey(Key::Return));
}

TEST_F(InputTest, KeysIgnoreRepeatAndTextLastsOneFrame) {
    manual.PushKeyDown(Key::A);
    manual.PushText("h\xC3\xA9");
    Frame();
    EXPECT_TRUE(input.GetKeyDown(Key::A));
    EXPECT_EQ(input.TextInput(), "h\xC3\xA9");

    manual.PushKeyDown(Key::A);  // auto-repeat while held
    Frame();
    EXPECT_FALSE(input.GetKeyDown(Key::A));
    EXPECT_TRUE(input.GetKey(Key::A));
    EXPECT_EQ(input.TextInput(), "");
}

TEST_F(InputTest, ScriptedSwipeExpandsIntoPressMovesAndRelease) {
    auto& script = input.AddSource(std::make_unique<ScriptedPointerSource>());
    script.Swipe(2, {100, 100}, {100, 500}, 4);

    const auto& pending = script.Pending();
    ASSERT_EQ(pending.size(), 5u);
    EXPECT_EQ(pending.front().action, PointerAction::Press);
    EXPECT_EQ(pending[2].frame, 4u);
    EXPECT_EQ(pending[2].position, glm::vec2(100, 300));
    EXPECT_EQ(pending.back().action, PointerAction::Release);
    EXPECT_EQ(pending.back().frame, 6u);

    std::vector<PointerState> seen;
    std::vector<float> heights;
    for (int i = 0; i < 7; ++i) {
        seen.push_back(Frame());
        heights.push_back(input.PointerPosition().y);
    }
    EXPECT_EQ(seen[0], (PointerState{false, false, false}));
    EXPECT_EQ(seen[1], (PointerState{true, true, false}));
    EXPECT_EQ(seen[3], (PointerState{false, true, false}));
    EXPECT_EQ(seen[5], (PointerState{false, false, true}));
    EXPECT_EQ(heights, (std::vector<float>{0, 100, 200, 300, 400, 500, 500}));
    EXPECT_TRUE(script.IsFinished());
}

TEST_F(InputTest, ScriptedTapReleasesOnTheNextFrameAndLateEntriesStillArrive) {
    auto& script = input.AddSource(std::make_unique<ScriptedPointerSource>());
    Frame();
    Frame();
    script.Tap(1, {50, 60});  // already past: delivered at the next poll, then released
    EXPECT_EQ(Frame(), (PointerState{true, false, true}));

    script.Tap(5, {50, 60});
    Frame();
    EXPECT_EQ(Frame(), (PointerState{true, true, false}));
    EXPECT_EQ(Frame(), (PointerState{false, false, true}));
}

}  // namespace
}  // namespace engine::test
