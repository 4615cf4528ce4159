/*
 * Checks that a tap on a widget reaches its button component and that the play and continue
 * buttons move the game flow to the right state. MakeButton builds a widget with the component
 * under test on a canvas of its own, Activate brings it to life, and Tap sends a press and a
 * release through the user interface.
 */
#include "GameFlowFixture.h"

#include "game/UI/BaseButton.h"
#include "game/UI/ContinueButton.h"
#include "game/UI/TapToPlayButton.h"

#include "engine/platform/Log.h"
#include "engine/ui/UiBuilder.h"

namespace game::test {
namespace {

class CountingButton final : public BaseButton {
public:
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

class ButtonTest : public GameFlowFixture {
protected:
    template <class TButton>
    TButton& MakeButton(const char* name) {
        engine::Canvas& canvas = engine::ui::MakeCanvas(scene, std::string(name) + "Canvas");
        engine::ui::ButtonWidget widget = engine::ui::MakeButton(canvas, name, engine::ui::Layout::Centered({400, 200}),
                                                                 name);
        return widget.object.AddComponent<TButton>();
    }
};

TEST_F(ButtonTest, ClickReachesOnClickOnlyWhileEnabled) {
    auto& button = MakeButton<CountingButton>("Probe");
    Activate();
    Tap(button.GetGameObject());
    EXPECT_EQ(button.clicks, 1);

    // While disabled the component must let the tap pass without counting, so the total stays at
    // 1.
    button.SetEnabled(false);
    Tap(button.GetGameObject());
    EXPECT_EQ(button.clicks, 1);

    // Enabling again must not add a second listener.
    button.SetEnabled(true);
    Tap(button.GetGameObject());
    EXPECT_EQ(button.clicks, 2);
}

TEST_F(ButtonTest, ObjectWithoutButtonIsLoggedAndInert) {
    engine::LogCapture log;
    auto& probe = scene.CreateObject("NoButton").AddComponent<CountingButton>();
    Activate();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No button found on NoButton"));
    // Disabling and enabling again must cope with having no button to detach from or attach to.
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    EXPECT_EQ(probe.clicks, 0);
}

// One kind of board and the state a tap on play leads to; name becomes the test's suffix.
struct PlayCase {
    const char* name;
    bool isBonusBoard;
    GameStateType expected;
};

class TapToPlay : public ButtonTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(TapToPlay, GoesToTheSearchOrStraightToPlayOnABonusBoard) {
    auto& play = MakeButton<TapToPlayButton>("PlayButton");
    Activate();
    Change(GameStateType::MainMenu);
    // Set before the tap, because the stub answers with the value it holds when asked.
    board.isBonusBoard = GetParam().isBonusBoard;

    Tap(play.GetGameObject());
    EXPECT_EQ(Current(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Boards, TapToPlay,
                         ::testing::Values(PlayCase{"OrdinaryBoard", false, GameStateType::SearchPlayer},
                                           PlayCase{"BonusBoard", true, GameStateType::Gameplay}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, ContinueReturnsFromTheLevelEndToTheMainMenu) {
    auto& next = MakeButton<ContinueButton>("ContinueButton");
    Activate();
    // The flow is taken through a match first, so that the level end is reached the way a game
    // reaches it.
    Change(GameStateType::Gameplay);
    Change(GameStateType::LevelEnd);

    Tap(next.GetGameObject());
    EXPECT_EQ(Current(), GameStateType::MainMenu);
}

}  // namespace
}  // namespace game::test
