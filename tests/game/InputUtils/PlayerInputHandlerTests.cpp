/*
 * Checks which swipes the input handler accepts as throws and how it turns the player during a
 * drag. Pointer events go through the real input system and provider to the handler, which passes
 * an accepted swipe's start and end to the fixture's optional. Acceptance needs permission from
 * SetCanThrow, a long enough and upward swipe, and a press the handler has seen. An accepted swipe
 * uses the permission up, so a test that wants another throw must grant it again.
 */
#include "tests/game/InputUtils/SwipeFixture.h"

#include "game/InputUtils/PlayerInputHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace game::test {
namespace {

// Not a gtest fixture despite its name: tests create it as a local object, so each can choose the
// screen height and set up the handler its own way.
class PlayerInputHandlerTest : public SwipeFixture {
public:
    explicit PlayerInputHandlerTest(float screenHeight = engine::LogicalScreen::HEIGHT) {
        Activate();
        handler = std::make_unique<PlayerInputHandler>(*provider, player.GetTransform(), screenHeight);
        handler->Initialize();
        handler->SubscribeInputEvents();
        handler->onTouchEnd.Add(Accepted::Bind(onAccepted));
    }

    using Accepted = engine::Delegate<void(const glm::vec3&, const glm::vec3&)>;
    engine::GameObject& player = scene.CreateObject("Player");
    std::unique_ptr<PlayerInputHandler> handler;
    std::optional<std::pair<glm::vec3, glm::vec3>> accepted;
    std::function<void(const glm::vec3&, const glm::vec3&)> onAccepted =
        [this](const glm::vec3& s, const glm::vec3& e) { accepted = std::make_pair(s, e); };
};

struct SwipeCase {
    std::string name;
    float screenHeight;
    glm::vec2 start;
    glm::vec2 end;
    bool canThrow;
    bool accepted;
};

class SwipeAcceptance : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeAcceptance, AcceptsLongUpwardSwipesWhileThrowingIsAllowed) {
    const SwipeCase& c = GetParam();
    PlayerInputHandlerTest fixture(c.screenHeight);
    fixture.handler->SetCanThrow(c.canThrow);

    fixture.Swipe(c.start, c.end);

    ASSERT_EQ(fixture.accepted.has_value(), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(fixture.accepted->first, glm::vec3(c.start, 0.0f));
        EXPECT_EQ(fixture.accepted->second, glm::vec3(c.end, 0.0f));
        EXPECT_FALSE(fixture.handler->CanThrow());
    } else {
        // A refused swipe leaves the permission as it was, so the player can try again.
        EXPECT_EQ(fixture.handler->CanThrow(), c.canThrow);
    }
    EXPECT_FALSE(fixture.handler->IsDragging());
}

// The minimum is a length along the swipe, and it includes the limit itself. The diagonal case
// moves 80 across and 60 up: its length is exactly 100, so it passes although it rises by just 60.
// The downward and level swipes are 1200 and 900 long, yet they are refused for not going up.
INSTANTIATE_TEST_SUITE_P(PlayerInputHandler, SwipeAcceptance,
                         ::testing::Values(SwipeCase{"Exactly100On1920", 1920, {540, 500}, {540, 600}, true, true},
                                           SwipeCase{"Below100On1920", 1920, {540, 500}, {540, 599}, true, false},
                                           SwipeCase{"Exactly50On960", 960, {540, 500}, {540, 550}, true, true},
                                           SwipeCase{"Below50On960", 960, {540, 500}, {540, 549}, true, false},
                                           SwipeCase{"DiagonalLongEnough", 1920, {500, 500}, {580, 560}, true, true},
                                           SwipeCase{"LongDownward", 1920, {540, 1500}, {540, 300}, true, false},
                                           SwipeCase{"LongLevel", 1920, {100, 800}, {1000, 800}, true, false},
                                           SwipeCase{
                                               "WhileThrowingForbidden", 1920, {540, 300}, {540, 1500}, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST(PlayerInputHandler, MinimumSwipeFollowsTheScreenHeight) {
    // The minimum grows in proportion to the height: 100 of 1920 is the same share as 50 of 960.
    EXPECT_FLOAT_EQ(PlayerInputHandlerTest(1920).handler->MinSwipeRange(), 100.0f);
    EXPECT_FLOAT_EQ(PlayerInputHandlerTest(960).handler->MinSwipeRange(), 50.0f);
}

TEST(PlayerInputHandler, AcceptedSwipeForbidsTheNextUntilAllowedAgain) {
    PlayerInputHandlerTest f;
    f.handler->SetCanThrow(true);
    f.Swipe({540, 300}, {540, 900});
    ASSERT_TRUE(f.accepted);

    // Empties the result of the first swipe, which would otherwise look like an acceptance of the
    // second.
    f.accepted.reset();
    f.Swipe({540, 300}, {540, 900});
    EXPECT_FALSE(f.accepted);

    f.handler->SetCanThrow(true);
    f.Swipe({540, 300}, {540, 900});
    EXPECT_TRUE(f.accepted);
}

TEST(PlayerInputHandler, ReleaseWithoutItsPressIsNotASwipe) {
    PlayerInputHandlerTest f;
    f.handler->UnsubscribeInputEvents();
    f.handler->SetCanThrow(true);
    f.Press({540, 300});
    // From here the handler gets the drag and the release but has no start point; 600 units upward
    // must still not count.
    f.handler->SubscribeInputEvents();  // the press went by unseen
    f.Drag({540, 900});
    f.Release({540, 900});
    EXPECT_FALSE(f.accepted);

    // A stray second release after a completed drag is no swipe either.
    f.Press({540, 300});
    // Only 10 units up, so it is refused, but it does end the drag.
    f.Release({540, 310});
    // 900 above the old press, long enough to be accepted if the handler still kept that start
    // point.
    f.Release({540, 1200});
    EXPECT_FALSE(f.accepted);
    EXPECT_TRUE(f.handler->CanThrow());
}

TEST(PlayerInputHandler, UnsubscribedHandlerIgnoresThePointer) {
    PlayerInputHandlerTest f;
    f.handler->SetCanThrow(true);
    f.handler->UnsubscribeInputEvents();
    f.Swipe({540, 300}, {540, 900});
    EXPECT_FALSE(f.accepted);
}

TEST(PlayerInputHandler, PlayerTurnsTowardTheFingerOnlyWhileThrowingIsAllowed) {
    PlayerInputHandlerTest f;
    // A new handler does not allow throwing, so this drag leaves the player facing +z.
    f.Press({540, 300});
    f.Drag({900, 800});
    EXPECT_EQ(f.player.GetTransform().Forward(), glm::vec3(0, 0, 1));
    f.Release({900, 800});

    f.handler->SetCanThrow(true);
    f.Press({540, 300});
    f.Drag({900, 800});
    const glm::vec3 toTheRight = f.player.GetTransform().Forward();
    EXPECT_GT(toTheRight.x, 0.1f);
    // The turn is about the vertical axis: the forward vector stays level although the finger also
    // moved up.
    EXPECT_NEAR(toTheRight.y, 0.0f, 1e-5f);
    // Moves from 360 right of the press to 360 left of it in the same drag, so the player turns to
    // the other side without a new press.
    f.Drag({180, 800});
    EXPECT_LT(f.player.GetTransform().Forward().x, -0.1f);
}

TEST(PlayerInputHandler, LookAtKeepsThePlayersHeightAndShiftsByTheDragAcrossTheScreen) {
    PlayerInputHandlerTest f;
    const glm::vec3 player{3.0f, 1.5f, 0.0f};
    // Both points have the same screen x, so the sideways shift is zero and the result keeps the
    // player's x of 3.
    const glm::vec3 straight = f.handler->GetLookAtVector({540, 300, 0}, {540, 800, 0}, player);
    EXPECT_FLOAT_EQ(straight.x, player.x);
    EXPECT_FLOAT_EQ(straight.y, player.y);

    // Both points are projected at depth 10, the depth that the handler's own result has to match.
    // The look-at point takes the difference in world x added to the player's x, the player's own
    // y and the end point's z.
    const glm::vec3 end = f.cameraObject.GetComponent<engine::Camera>()->ScreenToWorldPoint({700, 800, 10});
    const glm::vec3 start = f.cameraObject.GetComponent<engine::Camera>()->ScreenToWorldPoint({540, 300, 10});
    const glm::vec3 aimed = f.handler->GetLookAtVector({540, 300, 0}, {700, 800, 0}, player);
    EXPECT_FLOAT_EQ(aimed.x, end.x - start.x + player.x);
    EXPECT_FLOAT_EQ(aimed.y, player.y);
    EXPECT_FLOAT_EQ(aimed.z, end.z);
}

}  // namespace
}  // namespace game::test
