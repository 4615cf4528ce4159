/*
 * Feeds pointer events into the input system and records the calls the provider makes to its
 * start, held and end lists. The three handlers append to one shared list, so the tests compare
 * order as well as positions. Screen positions arrive as 3D vectors with z at 0.
 */
#include "tests/game/InputUtils/SwipeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

class InputProviderTest : public ::testing::Test, protected SwipeFixture {
protected:
    void SetUp() override {
        Activate();
        provider->onTouchStart.Add(Handler::Bind(onStart));
        provider->onTouch.Add(Handler::Bind(onHeld));
        provider->onTouchEnd.Add(Handler::Bind(onEnd));
    }

    using Handler = engine::Delegate<void(const glm::vec3&)>;
    struct Call {
        std::string what;
        glm::vec3 position;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    std::function<void(const glm::vec3&)> onStart = [this](const glm::vec3& p) { calls.push_back({"start", p}); };
    std::function<void(const glm::vec3&)> onHeld = [this](const glm::vec3& p) { calls.push_back({"held", p}); };
    std::function<void(const glm::vec3&)> onEnd = [this](const glm::vec3& p) { calls.push_back({"end", p}); };
};

TEST_F(InputProviderTest, PressHoldAndReleaseReachTheirListsWithScreenPositions) {
    Press({100, 200});
    Drag({110, 400});
    Frame();
    Release({120, 500});
    Frame();

    // The press frame gives both a start and a held call. Each later frame with the pointer down
    // gives one held call, even without movement, and the release frame gives an end alone.
    const std::vector<Call> expected{{"start", {100, 200, 0}},
                                     {"held", {100, 200, 0}},
                                     {"held", {110, 400, 0}},
                                     {"held", {110, 400, 0}},
                                     {"end", {120, 500, 0}}};
    EXPECT_EQ(calls, expected);
}

TEST_F(InputProviderTest, PressAndReleaseInOneFrameRunStartThenEnd) {
    // Both events are queued before one Frame, so start and end report the last position, (30,
    // 40), and there is no held call.
    source.PushPointerDown({10, 20});
    source.PushPointerUp({30, 40});
    Frame();

    const std::vector<Call> expected{{"start", {30, 40, 0}}, {"end", {30, 40, 0}}};
    EXPECT_EQ(calls, expected);
}

}  // namespace
}  // namespace game::test
