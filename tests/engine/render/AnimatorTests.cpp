/*
 * Checks the animator both as a recorder of triggers and parameters and as a source of short pose
 * reactions. The fixture puts one animator on a model scaled to 2, so a reaction has to build on
 * the existing pose instead of assuming a scale of 1. Triggers are set first, then frames of
 * chosen length are stepped to sample the pose in the middle and after the end.
 */
#include "engine/render/Animator.h"
#include "engine/scene/Transform.h"

#include "RenderFixture.h"

namespace engine::test {
namespace {

class AnimatorTest : public RenderFixture {
protected:
    void SetUp() override {
        model = &scene.CreateObject("Model");
        model->GetTransform().SetLocalScale({2, 2, 2});
        animator = &model->AddComponent<Animator>();
        world.ActivateScene(scene, nullptr);
    }

    GameObject* model = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, RecordsTriggersAndParameters) {
    EXPECT_EQ(animator->LastTrigger(), "");
    animator->SetTrigger("Throw");
    animator->SetTrigger("Idle");
    animator->SetTrigger("Win");
    EXPECT_EQ(animator->TriggerHistory(), (std::vector<std::string>{"Throw", "Idle", "Win"}));
    EXPECT_EQ(animator->LastTrigger(), "Win");

    animator->SetBool("Running", true);
    animator->SetFloat("Speed", 2.5f);
    EXPECT_TRUE(animator->GetBool("Running"));
    EXPECT_FALSE(animator->GetBool("Jumping"));
    EXPECT_EQ(animator->GetFloat("Speed"), 2.5f);
}

// The limit is an upper bound, not an exact size: after far more triggers than fit, a history
// between half the limit and the full limit is accepted. Counting from 0 makes the last trigger's
// text 10 * limit + 2.
TEST_F(AnimatorTest, HistoryKeepsTheRecentTriggersWithinItsLimit) {
    for (size_t i = 0; i < 10 * Animator::TRIGGER_HISTORY_LIMIT + 3; ++i) animator->SetTrigger(std::to_string(i));
    EXPECT_LE(animator->TriggerHistory().size(), Animator::TRIGGER_HISTORY_LIMIT);
    EXPECT_GE(animator->TriggerHistory().size(), Animator::TRIGGER_HISTORY_LIMIT / 2);
    EXPECT_EQ(animator->LastTrigger(), std::to_string(10 * Animator::TRIGGER_HISTORY_LIMIT + 2));
}

TEST_F(AnimatorTest, ReactionBumpsThePoseAndPutsItBack) {
    animator->SetReaction("Lose", {0.4f, 0.0f, {20, 0, 0}});
    animator->SetTrigger("Throw");  // default: scale punch over 0.3 s
    // Half of the 0.3 s: the punch stands at its tested height, a tenth above the base scale, 2 *
    // 1.1 = 2.2. The next step brings the total to 0.35 s, past the end, and the scale must be
    // exactly 2 again.
    Frame(0.15);
    EXPECT_NEAR(model->GetTransform().LocalScale().x, 2.2f, 1e-4f);
    Frame(0.2);
    EXPECT_FALSE(animator->IsReacting());
    EXPECT_EQ(model->GetTransform().LocalScale(), glm::vec3(2, 2, 2));

    animator->SetTrigger("Lose");
    // Halfway through the 0.4 s given for this reaction, where the full 20 degrees about x are
    // expected.
    Frame(0.2);
    EXPECT_NEAR(model->GetTransform().LocalEulerAngles().x, 20.0f, 1e-3f);
    // The game turns the model meanwhile: its turn is kept once the reaction is over.
    model->GetTransform().SetLocalEulerAngles({0, 90, 0});
    Frame(0.1);
    // The total is now 0.2 + 0.1 + 0.2 = 0.5 s, beyond the 0.4 s, so what remains must be the
    // game's own angles without the tilt.
    Frame(0.2);
    EXPECT_FALSE(animator->IsReacting());
    glm::vec3 euler = model->GetTransform().LocalEulerAngles();
    EXPECT_NEAR(euler.y, 90.0f, 1e-2f);
    EXPECT_NEAR(euler.x, 0.0f, 1e-2f);
}

TEST_F(AnimatorTest, InactiveAnimatorRecordsWithoutMoving) {
    model->SetActive(false);
    animator->SetTrigger("Win");
    EXPECT_EQ(animator->LastTrigger(), "Win");
    EXPECT_FALSE(animator->IsReacting());
}

}  // namespace
}  // namespace engine::test
