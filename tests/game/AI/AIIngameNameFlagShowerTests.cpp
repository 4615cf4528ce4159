/*
 * Tests the lane labels against real opponents. The labels are built in the fixture's hook before
 * the scene is activated; the tests then change the game state and read back text, colour, active
 * flags and screen positions. The scene owns the widgets, and the test keeps plain pointers to
 * them.
 */
#include "tests/game/AI/AIFixture.h"

#include "game/AI/AIIngameNameFlagShower.h"
#include "game/AI/FlagColors.h"

#include "engine/camera/CameraRegistry.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiBuilder.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Two lane labels on a screen canvas, filled and shown by the shower.
class AILaneLabels : public ::testing::Test {
protected:
    // The hook runs inside AIFixture's constructor, when the initializer exists but the scene is
    // not active yet. It fills names and flags, so both must be declared before fixture, or it
    // would push into vectors that are not constructed.
    AILaneLabels()
        : fixture(1, [this](AIFixture& f) {
              engine::Canvas& canvas = engine::ui::MakeCanvas(f.scene, "LabelCanvas");
              std::vector<AIIngameNameFlagShowerData> labels;
              for (int lane = 0; lane < 2; ++lane) {
                  const std::string suffix = std::to_string(lane);
                  names.push_back(&engine::ui::MakeText(canvas, "Name" + suffix, engine::ui::Layout::Fill(), ""));
                  flags.push_back(
                      &engine::ui::MakeImage(canvas, "Flag" + suffix, engine::ui::Layout::Fill(), glm::vec4(1.0f)));
                  labels.push_back(
                      {engine::Handle<engine::Text>(names.back()), engine::Handle<engine::Image>(flags.back())});
              }
              f.scene.CreateObject("Labels").AddComponent<AIIngameNameFlagShower>(
                  engine::Handle<AIInitializer>(f.initializer), std::move(labels));
          }) {}

    bool LabelsShown() const {
        for (size_t lane = 0; lane < 2; ++lane) {
            if (!names[lane]->GetGameObject().ActiveSelf() || !flags[lane]->GetGameObject().ActiveSelf()) return false;
        }
        return true;
    }
    // Not the negation of LabelsShown: when some widgets are active and others are not, both
    // return false, so a half-hidden label fails either check.
    bool LabelsHidden() const {
        for (size_t lane = 0; lane < 2; ++lane) {
            if (names[lane]->GetGameObject().ActiveSelf() || flags[lane]->GetGameObject().ActiveSelf()) return false;
        }
        return true;
    }

    engine::LogCapture log;
    std::vector<engine::Text*> names;
    std::vector<engine::Image*> flags;
    AIFixture fixture;
};

TEST_F(AILaneLabels, NameAndFlagOfEachLaneShowDuringGameplay) {
    EXPECT_TRUE(LabelsHidden());
    fixture.StartMatch();

    // No frame has run since Gameplay was entered, so the labels must be filled and shown within
    // the state change itself.
    EXPECT_TRUE(LabelsShown());
    for (size_t lane = 0; lane < 2; ++lane) {
        EXPECT_EQ(names[lane]->GetText(), fixture.Opponent(lane).CompetitorName);
        EXPECT_EQ(flags[lane]->Colour(), FlagColor(fixture.Opponent(lane).flag));
    }

    fixture.flow.Fsm().ChangeState(GameStateType::LevelEnd);
    EXPECT_TRUE(LabelsHidden());
}

TEST_F(AILaneLabels, LabelFollowsItsOpponentOnTheScreen) {
    fixture.StartMatch();
    // StartMatch ends at the state change, so one frame is stepped before label positions are
    // compared with the camera's projection.
    fixture.Frame();

    const engine::Camera* camera = fixture.engine.GetWorld().GetSystem<engine::CameraRegistry>()->GetMainCamera();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 screen = camera->WorldToScreenPoint(fixture.Opponent(1).GetTransform().Position() +
                                                        AIIngameNameFlagShower::LABEL_WORLD_OFFSET);
    const glm::vec2 name = names[1]->GetRectTransform()->Position();
    const glm::vec2 flag = flags[1]->GetRectTransform()->Position();
    EXPECT_NEAR(name.x, screen.x, 1e-2f);
    EXPECT_NEAR(name.y, screen.y, 1e-2f);
    EXPECT_NEAR(flag.y - name.y, AIIngameNameFlagShower::FLAG_SCREEN_OFFSET.y, 1e-2f);
}

TEST_F(AILaneLabels, NoLabelOnABonusBoard) {
    // The fixture reads this flag when it answers the bonus board query, so it is set before
    // Gameplay is entered.
    fixture.isBonusBoard = true;
    fixture.EnterGameplay();
    EXPECT_TRUE(LabelsHidden());
}

}  // namespace
}  // namespace game::test
