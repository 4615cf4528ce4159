/*
 * Checks that the force for a target comes from the nearest live reference point, using positions
 * that are current at the time of the call. Point creates a scene object and pairs its handle with
 * a force; the manager is then built from a list of such pairs and asked for targets.
 */
#include "game/Board/ForceReferenceManager.h"

#include "tests/support/TestWorld.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class ForceReferenceManagerTest : public ::testing::Test, protected engine::test::TestWorld {
protected:
    ForceReferencePoint Point(const glm::vec3& position, float force) {
        engine::GameObject& object = _scene.CreateObject("Reference");
        object.GetTransform().SetPosition(position);
        return {object.GetHandle(), force};
    }

    engine::LogCapture _log;
    engine::Scene& _scene = world.CreateScene("Test");
};

TEST_F(ForceReferenceManagerTest, NearestPointGivesTheSpeedAndTheEarlierWinsATie) {
    ForceReferenceManager forces({Point({0, 0, 10}, 12.0f), Point({2, 0, 5}, 9.0f), Point({-2, 0, 5}, 7.0f)});
    // The first target is 1 away from the point at z 10, so 12 wins. The second is 2 away from
    // both later points and 5 from the first, so list order decides for 9.
    EXPECT_FLOAT_EQ(forces.GetForceForTarget({0, 0, 9}), 12.0f);
    EXPECT_FLOAT_EQ(forces.GetForceForTarget({0, 0, 5}), 9.0f);  // tie between the last two
    EXPECT_FLOAT_EQ(forces.GetForceForTarget({-1.5f, 3, 5}), 7.0f);
}

// Positions are remembered between calls: moving a point, itself or through its parent, counts.
TEST_F(ForceReferenceManagerTest, MovedPointsCountAtTheNextCall) {
    ForceReferencePoint near = Point({0, 0, 1}, 5.0f);
    ForceReferenceManager forces({near, Point({0, 0, 4}, 8.0f)});
    engine::GameObject& parent = _scene.CreateObject("Board");
    near.referenceTransform->SetParent(&parent);
    EXPECT_FLOAT_EQ(forces.GetForceForTarget({0, 0, 0}), 5.0f);

    parent.GetTransform().SetPosition({0, 0, 6});
    // The parent's move carries the near point from z 1 to z 7, farther than the other at z 4. The
    // local -6 below then cancels the parent's 6 and puts it on the target.
    EXPECT_FLOAT_EQ(forces.GetForceForTarget({0, 0, 0}), 8.0f);
    near.referenceTransform->GetTransform().SetLocalPosition({0, 0, -6});
    EXPECT_FLOAT_EQ(forces.GetForceForTarget({0, 0, 0}), 5.0f);
    forces.forceReferencePoints.erase(forces.forceReferencePoints.begin());
    EXPECT_FLOAT_EQ(forces.GetForceForTarget({0, 0, 0}), 8.0f);
}

TEST_F(ForceReferenceManagerTest, WithoutALivePointGivesTwentyAndWarnsEveryCall) {
    ForceReferencePoint gone = Point({0, 0, 1}, 5.0f);
    world.Destroy(*gone.referenceTransform.Get());
    // The list still holds an entry, but its object is gone once the destruction is flushed.
    world.FlushDestroyed();
    ForceReferenceManager forces({gone});

    EXPECT_FLOAT_EQ(forces.GetForceForTarget({0, 0, 1}), 20.0f);
    EXPECT_FLOAT_EQ(forces.GetForceForTarget({0, 0, 2}), 20.0f);
    EXPECT_EQ(_log.Messages(engine::LogLevel::Warning),
              (std::vector<std::string>{"Could not find a valid force reference point.",
                                        "Could not find a valid force reference point."}));
}

}  // namespace
}  // namespace game
