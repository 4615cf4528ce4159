/*
 * Checks how scenes are loaded, at once or over several frames, and how their components receive
 * collaborators. The fixture registers a Root scene whose scope holds a greeting, and two scenes
 * whose scopes take Root's as their parent. Loading builds the scene, injects its components,
 * creates them, and leaves their start to a later component update. The journal shows that order,
 * and a last test shows that activation without a scope fails.
 */
#include "Probe.h"
#include "SceneFixture.h"

#include "engine/scene/SceneManager.h"

namespace engine::test {
namespace {

using Journal = std::vector<std::string>;

struct Greeting {
    std::string text = "hi";
};

// Records what it was injected with, and when.
class Greeter : public Component {
public:
    Greeter(Journal& journal, std::string label) : _journal(&journal), _label(std::move(label)) {}
    // Receives the collaborator by its parameter type; the entry made here lets tests see when
    // injection happened.
    void Construct(Greeting& greeting) {
        _greeting = &greeting;
        _journal->push_back(_label + ".inject");
    }
    // Reads through the greeting pointer, which is null until Construct has run, so injection has
    // to come before creation.
    void OnCreate() override { _journal->push_back(_label + ".create:" + _greeting->text); }
    void Start() override { _journal->push_back(_label + ".start"); }

private:
    Journal* _journal;
    std::string _label;
    Greeting* _greeting = nullptr;
};

class SceneLoading : public SceneFixture {
protected:
    void SetUp() override {
        manager.Register({"Root", [this](SceneContext& context) { context.scope.RegisterInstance(greeting); }});
        // Takes each name by value so the builder below can keep its own copy; the builder runs
        // long after this loop has ended.
        for (std::string name : {"UI", "Game"}) {
            manager.Register({name,
                              [this, name](SceneContext& context) {
                                  // Looks Root up when the scene is built and uses the result
                                  // unchecked, so a test must load Root before UI or Game.
                                  context.parentScope = context.world.FindScene("Root")->GetScope();
                                  context.scene.CreateObject(name).AddComponent<Greeter>(journal, name);
                              },
                              name == "UI" ? 2 : 4});
        }
    }

    void FullFrame() {
        // Loads move forward before components update, so a scene completed in this frame can
        // start its components in the same frame. Destruction comes last, after updates and
        // routines.
        time.Advance(1.0 / 60.0);
        manager.Update();
        world.UpdateComponents();
        scheduler.Tick();
        world.FlushDestroyed();
    }

    Greeting greeting;
    SceneManager manager{world};
};

// UI is registered with 2 and Game with 4, and they complete in the second and fourth frame.
TEST_F(SceneLoading, ProgressRisesToOneAndScenesActivateWhenTheirLoadCompletes) {
    manager.LoadScene("Root");
    auto ui = manager.LoadSceneAsync("UI");
    auto game = manager.LoadSceneAsync("Game");
    EXPECT_FLOAT_EQ(ui->Progress(), 0.0f);
    EXPECT_FALSE(ui->IsDone());

    std::vector<std::pair<float, float>> progress;
    for (int frame = 0; frame < 5; ++frame) {
        FullFrame();
        progress.emplace_back(ui->Progress(), game->Progress());
    }
    // After one of two frames the value is 0.45 and not one half; 1 is kept for the frame in which
    // the load is done.
    EXPECT_EQ(progress[0].first, 0.45f);
    EXPECT_EQ(progress[1].first, 1.0f);
    EXPECT_TRUE(ui->IsDone());
    EXPECT_LT(progress[2].second, 1.0f);
    EXPECT_EQ(progress[3].second, 1.0f);
    EXPECT_TRUE(game->IsDone());
    EXPECT_EQ(game->GetScene()->Name(), "Game");
}

TEST_F(SceneLoading, EarlierSceneIsInjectedAndCreatedBeforeALaterSceneStarts) {
    manager.LoadScene("Root");
    // Uses the same 2 as UI, so both scenes complete in the same frame. The normal Game scene
    // would come two frames later and could not show the order between them.
    manager.Register({"Game2",
                      [this](SceneContext& context) {
                          context.parentScope = context.world.FindScene("Root")->GetScope();
                          context.scene.CreateObject("G").AddComponent<Greeter>(journal, "Game");
                      },
                      2});
    manager.LoadSceneAsync("UI");
    manager.LoadSceneAsync("Game2");
    FullFrame();
    FullFrame();
    // Both scenes are injected and created inside the manager's update, and only then do the
    // components of either start.
    EXPECT_EQ(journal,
              (Journal{"UI.inject", "UI.create:hi", "Game.inject", "Game.create:hi", "UI.start", "Game.start"}));
}

TEST_F(SceneLoading, ChildScopeResolvesFromRootAndUnknownSceneThrows) {
    manager.LoadScene("Root");
    Scene& ui = manager.LoadScene("UI");
    // Compares addresses: the child scope must hand out the very object registered in Root, not a
    // fresh Greeting.
    EXPECT_EQ(&ui.GetScope()->Resolve<Greeting>(), &greeting);
    EXPECT_THROW(manager.LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(SceneLoading, InstantiatedTemplateIsInjectedBeforeItsCreation) {
    manager.LoadScene("Root");
    Scene& game = manager.LoadScene("Game");
    // Drops the entries that loading Game made for its own greeter.
    journal.clear();
    Prefab prefab{"Ball",
                  [this](GameObject& object) { object.CreateChild("Model").AddComponent<Greeter>(journal, "ball"); }};
    // The quaternion takes w first, so 1, 0, 0, 0 is no rotation.
    GameObject& ball = game.Instantiate(prefab, {1, 2, 3}, glm::quat(1, 0, 0, 0));
    // The greeter sits on a child of the instance, so injection has to reach below the top object;
    // start is absent because no frame has run.
    EXPECT_EQ(journal, (Journal{"ball.inject", "ball.create:hi"}));
    EXPECT_EQ(ball.GetTransform().Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(ball.Name(), "Ball");
}

TEST_F(SceneLoading, ComponentWithCollaboratorsNeverRunsWithoutAScope) {
    Scene& bare = world.CreateScene("Bare");
    bare.CreateObject("Lonely").AddComponent<Greeter>(journal, "lonely");
    try {
        // The null scope leaves nothing to resolve the greeting from. Control must leave through
        // the exception, or FAIL reports it.
        world.ActivateScene(bare, nullptr);
        FAIL() << "expected a resolution error";
    } catch (const di::ResolutionError& error) {
        const std::string what = error.what();
        // The message has to name the component, its object and the type that was wanted, so the
        // mistake can be found from the text.
        EXPECT_NE(what.find("Greeter on object Lonely: no dependency scope"), std::string::npos) << what;
        EXPECT_NE(what.find("engine::test::{anonymous}::Greeting"), std::string::npos) << what;
    }
    // Neither injection nor creation ran before the error, so no half-built component saw a
    // callback.
    EXPECT_EQ(journal, Journal{});
}

}  // namespace
}  // namespace engine::test
