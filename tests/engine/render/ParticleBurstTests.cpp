/*
 * Follows particle bursts from the moment they are played until they expire, and checks that they
 * can be repeated from a seed. Bursts are made in the fixture's scene before it is activated, then
 * played and advanced in fixed steps, so positions can be compared between runs.
 */
#include "engine/render/ParticleBurst.h"
#include "engine/scene/Transform.h"

#include "RenderFixture.h"

namespace engine::test {
namespace {

class ParticleBurstTest : public RenderFixture {
protected:
    // Emitters made here share position, count and lifetime, so two of them differ by name and
    // seed alone.
    ParticleBurst& Make(const char* name, uint64_t seed) {
        ParticleBurstSettings settings;
        settings.count = 12;
        settings.lifetimeSeconds = 0.5f;
        settings.seed = seed;
        GameObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition({1, 2, 3});
        return object.AddComponent<ParticleBurst>(settings);
    }
};

TEST_F(ParticleBurstTest, PlaysFromTheEmitterAndEndsAfterItsLifetime) {
    ParticleBurst& burst = Make("Burst", 7);
    world.ActivateScene(scene, nullptr);
    EXPECT_FALSE(burst.IsPlaying());
    burst.Play();
    ASSERT_EQ(burst.Particles().size(), 12u);
    EXPECT_EQ(burst.Particles()[0].position, glm::vec3(1, 2, 3));

    Frame(0.2);
    EXPECT_TRUE(burst.IsPlaying());
    // The mean distance from the emitter is tested, not single particles, so a slow one does not
    // fail the test.
    float spread = 0.0f;
    for (const Particle& p : burst.Particles()) spread += glm::length(p.position - glm::vec3(1, 2, 3));
    EXPECT_GT(spread / 12.0f, 0.2f);

    // The steps add up to 0.4 s here, still under the 0.5 s lifetime; the next one reaches 0.6 s
    // and must leave the list empty.
    Frame(0.2);
    EXPECT_TRUE(burst.IsPlaying());
    Frame(0.2);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_TRUE(burst.Particles().empty());
}

TEST_F(ParticleBurstTest, SameSeedSameBurstAndTheNextBurstStartsWhereTheObjectIs) {
    ParticleBurst& first = Make("A", 42);
    ParticleBurst& second = Make("B", 42);
    world.ActivateScene(scene, nullptr);
    first.Play();
    second.Play();
    // Comparing after a step covers the motion too, not just the common starting point.
    Frame(0.1);
    for (size_t i = 0; i < first.Particles().size(); ++i)
        EXPECT_EQ(first.Particles()[i].position, second.Particles()[i].position);

    first.Stop();
    first.GetTransform().SetPosition({-5, 0, 0});
    first.Play();
    EXPECT_EQ(first.Particles().front().position, glm::vec3(-5, 0, 0));
}

}  // namespace
}  // namespace engine::test
