/*
 * Pins down when component callbacks run, in which order, and what ends them: activation,
 * enabling, updates and destruction. Probes write their callbacks into the fixture's journal, and
 * the tests compare it with an exact expected sequence, so a missing, extra or misplaced call
 * fails. Many tests clear the journal after the setup to look at one transition alone. Others
 * cover handles, routines and lookup of components by type.
 */
#include "Probe.h"
#include "SceneFixture.h"

#include "engine/tasks/Task.h"

namespace engine::test {
namespace {

using Journal = std::vector<std::string>;

class Lifecycle : public SceneFixture {};

TEST_F(Lifecycle, ActivationRunsCreateAndEnableThenStartBeforeFirstUpdate) {
    Scene& scene = world.CreateScene("S");
    GameObject& object = scene.CreateObject("A");
    object.AddComponent<Probe>(journal, "a");
    object.AddComponent<Probe>(journal, "b");
    EXPECT_TRUE(journal.empty()) << "nothing runs before the scene is live";

    world.ActivateScene(scene, nullptr);
    // Creation and enabling run in pairs, one component after the other, not as two passes over
    // the object.
    EXPECT_EQ(journal, (Journal{"a.create", "a.enable", "b.create", "b.enable"}));

    journal.clear();
    Frame();
    Frame();
    // Both starts come before the first update, and the second frame adds updates without another
    // start.
    EXPECT_EQ(journal, (Journal{"a.start", "b.start", "a.update", "b.update", "a.update", "b.update"}));
}

TEST_F(Lifecycle, EnableAndDisableFollowActiveInHierarchyThroughParents) {
    Scene& scene = world.CreateScene("S");
    GameObject& panel = scene.CreateObject("Panel");
    GameObject& child = panel.CreateChild("Child");
    child.AddComponent<Probe>(journal, "c");
    world.ActivateScene(scene, nullptr);
    journal.clear();

    panel.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    child.SetActive(false);  // already inactive in the hierarchy: no second disable
    child.SetActive(true);
    panel.SetActive(true);
    // Just the parent's two changes reach the probe. Turning the child off and on under an
    // inactive parent never alters its state in the hierarchy, so it leaves no entries.
    EXPECT_EQ(journal, (Journal{"c.disable", "c.enable"}));
}

TEST_F(Lifecycle, CreationWaitsUntilTheObjectIsFirstActive) {
    Scene& scene = world.CreateScene("S");
    GameObject& hidden = scene.CreateObject("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Probe>(journal, "h");
    world.ActivateScene(scene, nullptr);
    Frame();
    EXPECT_TRUE(journal.empty());

    // The whole delayed sequence runs now: creation and enabling had been held back since
    // activation, and the frame adds start and update.
    hidden.SetActive(true);
    Frame();
    EXPECT_EQ(journal, (Journal{"h.create", "h.enable", "h.start", "h.update"}));
}

TEST_F(Lifecycle, DisabledComponentIsCreatedButNotEnabledOrUpdated) {
    Scene& scene = world.CreateScene("S");
    auto& probe = scene.CreateObject("A").AddComponent<Probe>(journal, "p");
    probe.SetEnabled(false);
    world.ActivateScene(scene, nullptr);
    Frame();
    // Being disabled holds back enabling, start and update, but not creation, which depends on the
    // object being active.
    EXPECT_EQ(journal, (Journal{"p.create"}));
    probe.SetEnabled(true);
    Frame();
    EXPECT_EQ(journal, (Journal{"p.create", "p.enable", "p.start", "p.update"}));
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrameAndHandlesGoDead) {
    Scene& scene = world.CreateScene("S");
    GameObject& parent = scene.CreateObject("Parent");
    GameObject& child = parent.CreateChild("Child");
    auto& probe = child.AddComponent<Probe>(journal, "c");
    world.ActivateScene(scene, nullptr);
    Frame();
    // Handles are taken while the objects live; the references above must not be used once the
    // destruction is flushed.
    Handle<GameObject> parentHandle(&parent);
    Handle<GameObject> childHandle(&child);
    Handle<Probe> probeHandle(&probe);
    journal.clear();

    world.Destroy(parent);
    EXPECT_TRUE(childHandle.IsAlive()) << "still there until the end of the frame";
    // Calls the parts of a frame one by one instead of Frame, to look between the update and the
    // flush: the doomed child still gets its update.
    world.UpdateComponents();
    EXPECT_EQ(journal, (Journal{"c.update"}));
    world.FlushDestroyed();
    // Destroying the parent takes the child along, and its component is disabled before it is
    // destroyed.
    EXPECT_EQ(journal, (Journal{"c.update", "c.disable", "c.destroy"}));
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(probeHandle.Get(), nullptr);
    EXPECT_EQ(scene.RootCount(), 0u);

    // A new object may reuse the slot; the old handle stays dead.
    GameObject& reused = scene.CreateObject("New");
    EXPECT_FALSE(parentHandle);
    EXPECT_TRUE(Handle<GameObject>(&reused));
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    Scene& scene = world.CreateScene("S");
    GameObject& object = scene.CreateObject("A");
    auto& doomed = object.AddComponent<Probe>(journal, "d");
    object.AddComponent<Probe>(journal, "k");
    world.ActivateScene(scene, nullptr);
    journal.clear();
    world.Destroy(doomed);
    world.FlushDestroyed();
    // The journal has no entry from the other probe, which stays enabled on the object.
    EXPECT_EQ(journal, (Journal{"d.disable", "d.destroy"}));
    EXPECT_EQ(object.GetComponents<Probe>().size(), 1u);
}

// Starts a routine that waits three frames and then raises a flag owned by the test.
class WaitsForever : public Component {
public:
    explicit WaitsForever(bool& resumed) : _resumed(&resumed) {}
    void Start() override { StartRoutine(Run()); }

private:
    // After the wait the body reads a member through this, so resuming it once the component is
    // gone would touch freed memory.
    Task<void> Run() {
        co_await GetWorld().GetScheduler().Frames(3);
        *_resumed = true;
    }
    bool* _resumed;
};

TEST_F(Lifecycle, RoutinesEndWithTheirComponent) {
    Scene& scene = world.CreateScene("S");
    GameObject& object = scene.CreateObject("A");
    bool resumed = false;
    object.AddComponent<WaitsForever>(resumed);
    world.ActivateScene(scene, nullptr);
    // This frame runs Start, which leaves the routine suspended. The three frames after the
    // destruction are as long as its wait, so a routine that outlived its component would have set
    // the flag by the end.
    Frame();
    world.Destroy(object);
    Frame();
    Frame();
    Frame();
    EXPECT_FALSE(resumed);
}

TEST_F(Lifecycle, ComponentLookupOnObjectAndChildren) {
    Scene& scene = world.CreateScene("S");
    GameObject& root = scene.CreateObject("Root");
    GameObject& hand = root.CreateChild("Body").CreateChild("Hand");
    auto& probe = hand.AddComponent<Probe>(journal, "p");
    // Plain lookup stays on the object itself; the probe sits two levels below.
    EXPECT_EQ(root.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &probe);
    // A path is relative to the object it starts from, so the root's own name is left out here but
    // is needed when searching from the scene.
    EXPECT_EQ(root.FindByPath("Body/Hand"), &hand);
    EXPECT_EQ(scene.FindByPath("Root/Body/Hand"), &hand);
    hand.SetActive(false);
    // The search in children skips inactive objects unless told otherwise by its argument.
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &probe);
}

// These interfaces do not derive from Component, so finding one from a component pointer takes a
// cast across the object and not just up or down one line of inheritance.
struct IFirst {
    virtual ~IFirst() = default;
    virtual int First() const = 0;
};
struct ISecond {
    virtual ~ISecond() = default;
    virtual int Second() const = 0;
};
// Interfaces after the component base: their pointers sit at offsets inside the object.
class TwoFaced : public Probe, public IFirst, public ISecond {
public:
    using Probe::Probe;
    int First() const override { return 1; }
    int Second() const override { return 2; }
};
// Overrides LateUpdate alone, which makes it a component that has nothing to do with Probe or the
// interfaces.
class LateProbe : public Component {
public:
    explicit LateProbe(std::vector<std::string>& journal) : _journal(&journal) {}
    void LateUpdate() override { _journal->push_back("late"); }

private:
    std::vector<std::string>* _journal;
};

TEST_F(Lifecycle, LookupByTypeAnswersAsDynamicCastDoes) {
    Scene& scene = world.CreateScene("S");
    GameObject& object = scene.CreateObject("A");
    auto& late = object.AddComponent<LateProbe>(journal);
    auto& both = object.AddComponent<TwoFaced>(journal, "t");
    for (int pass = 0; pass < 2; ++pass) {  // the second pass uses what the first one learnt
        // dynamic_cast sets the standard, address included: an unadjusted component pointer would
        // compare unequal, and calling Second through it would be undefined.
        EXPECT_EQ(object.GetComponent<ISecond>(), dynamic_cast<ISecond*>(static_cast<Component*>(&both)));
        EXPECT_EQ(object.GetComponent<ISecond>()->Second(), 2);
        EXPECT_EQ(object.GetComponent<IFirst>()->First(), 1);
        // A lookup by base class finds the derived component, since TwoFaced is a Probe.
        EXPECT_EQ(object.GetComponent<Probe>(), &both);
        EXPECT_EQ(object.GetComponent<TwoFaced>(), &both);
        EXPECT_EQ(object.GetComponent<LateProbe>(), &late);
        EXPECT_EQ(object.GetComponents<Component>().size(), 2u);
        // A type the component does not have must give null, on the first pass and on the repeated
        // one.
        EXPECT_EQ(static_cast<Component&>(late).As<IFirst>(), nullptr);
    }
}

TEST_F(Lifecycle, ComponentsEnabledAfterWaitingDisabledStartInCreationOrder) {
    Scene& scene = world.CreateScene("S");
    GameObject& object = scene.CreateObject("A");
    auto& first = object.AddComponent<Probe>(journal, "a");
    auto& second = object.AddComponent<Probe>(journal, "b");
    first.SetEnabled(false);
    second.SetEnabled(false);
    world.ActivateScene(scene, nullptr);
    // Frames pass while both are disabled, so they are no longer new when they are enabled below.
    Frame();
    Frame();
    journal.clear();

    second.SetEnabled(true);
    first.SetEnabled(true);
    Frame();
    // Enabling follows the calls, b before a, but start and update go back to the order of
    // creation, a before b.
    EXPECT_EQ(journal, (Journal{"b.enable", "a.enable", "a.start", "b.start", "a.update", "b.update"}));
}

TEST_F(Lifecycle, EachPhaseCallsItsOverridersInCreationOrder) {
    Scene& scene = world.CreateScene("S");
    GameObject& object = scene.CreateObject("A");
    object.AddComponent<LateProbe>(journal);
    object.AddComponent<Probe>(journal, "p");
    world.ActivateScene(scene, nullptr);
    journal.clear();
    Frame();
    Frame();
    // The late component was added first and still comes last in each frame, because a phase
    // finishes before the next begins. Probe has no late update and LateProbe no update, so
    // neither shows up in the other's phase.
    EXPECT_EQ(journal, (Journal{"p.start", "p.update", "late", "p.update", "late"}));
}

}  // namespace
}  // namespace engine::test
