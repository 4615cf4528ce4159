/*
 * Covers two keepers of saved player data: the flag container, tested as a plain object, and the
 * name entry, tested as a component in a live scene. Both take changes through events or the input
 * field, and both write to a fake save system that the tests read back. The flag tests hold and
 * release loads by hand to put a change before or after the file arrives. The name tests step
 * frames instead, because the stored name is read one second after the start.
 */
#include "tests/game/Board/FakeSaveSystem.h"
#include "tests/support/TestWorld.h"

#include "game/Data/PlayerNameData.h"
#include "game/Data/UserFlagData.h"
#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/IngameUtils/PlayerNameChanger.h"
#include "game/IngameUtils/UserFlagDataContainer.h"
#include "game/Query/InGame/LeagueQueries.h"
#include "game/Query/QueryService.h"

#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::test {
namespace {

// The container is declared last, so it is destroyed before the services it was constructed with.
class UserFlagDataContainerTest : public ::testing::Test {
protected:
    // Left to each test rather than the constructor, so that a file can be stored and loads held
    // before the container asks for them.
    void Initialize() {
        container.Construct(queries, events, saves);
        container.Initialize();
    }

    // Goes through the query service, so it sees the answer other game code would get.
    int32_t Asked() { return queries.Query<UserFlagDataResponse>(UserFlagDataRequest{}).FlagIndex; }
    // Dereferences the result unchecked: call it only once a record has been written.
    int32_t Stored() const { return saves.ReadFile<UserFlagData>()->FlagIndex; }

    void Store(int32_t flagIndex) {
        UserFlagData record;
        record.FlagIndex = flagIndex;
        saves.WriteFile(record);
    }

    QueryService queries;
    EventAggregator events;
    testing::FakeSaveSystem saves;
    UserFlagDataContainer container;
};

TEST_F(UserFlagDataContainerTest, ANewPlayerHasTheDefaultFlagSavedAtOnce) {
    Initialize();
    EXPECT_EQ(Asked(), 9);
    EXPECT_EQ(saves.SaveCount<UserFlagData>(), 1);
    EXPECT_EQ(Stored(), 9);
}

TEST_F(UserFlagDataContainerTest, TheStoredFlagArrivesWithTheLoad) {
    Store(4);
    saves.HoldLoads();
    Initialize();
    // Until the load arrives the answer is 0, neither the stored 4 nor the new player's 9.
    EXPECT_EQ(Asked(), 0);
    saves.ReleaseLoads();
    EXPECT_EQ(Asked(), 4);
    EXPECT_EQ(saves.SaveCount<UserFlagData>(), 0) << "loading writes nothing";
}

TEST_F(UserFlagDataContainerTest, EveryChangeIsAnsweredAndSavedAtOnce) {
    Initialize();
    events.Publish<UserFlagDataChangedEvent>({.FlagIndex = 4});
    EXPECT_EQ(Asked(), 4);
    EXPECT_EQ(Stored(), 4);
    // Zero is a real flag index and must be saved like the others, not taken for a missing value.
    events.Publish<UserFlagDataChangedEvent>({.FlagIndex = 0});
    EXPECT_EQ(Stored(), 0);
}

TEST_F(UserFlagDataContainerTest, AChangeDuringTheLoadWinsOverTheFile) {
    Store(2);
    saves.HoldLoads();
    Initialize();
    // The file's 2 is still on its way here. When it is released it must not replace the 7, in
    // memory or on disk.
    events.Publish<UserFlagDataChangedEvent>({.FlagIndex = 7});
    saves.ReleaseLoads();
    EXPECT_EQ(Asked(), 7);
    EXPECT_EQ(Stored(), 7);
}

// The name entry in a live scene, with its field and label; time runs by frames.
class PlayerNameChangerTest : public ::testing::Test {
protected:
    // Subscribes before a scene exists, so announcements made during a launch are recorded too.
    PlayerNameChangerTest() {
        _announcements = events.Subscribe<PlayerNameUpdateEvent, &PlayerNameChangerTest::OnAnnounced>(*this);
    }

    // The counter gives each launch its own scene name, Profile1, Profile2 and so on, so one test
    // can launch repeatedly. The changer starts counting its second from the activation at the
    // end, so files must be stored before the call.
    void Launch() {
        engine::Scene& scene = tw.world.CreateScene("Profile" + std::to_string(++_launches));
        engine::GameObject& object = scene.CreateObject("Profile");
        field = &object.CreateChild("Field").AddComponent<engine::InputField>();
        label = &object.CreateChild("Label").AddComponent<engine::Text>("label");
        changer = &object.AddComponent<PlayerNameChanger>(engine::Handle<engine::InputField>(field),
                                                          engine::Handle<engine::Text>(label));
        engine::di::ScopeBuilder builder("Test");
        builder.RegisterInstance(events).As<IEventAggregator>();
        builder.RegisterInstance(saves).As<ISaveSystem>();
        builder.RegisterInstance(tw.scheduler);
        tw.world.ActivateScene(scene, builder.Build());
    }

    // Game time in frames of 1/60 s.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, as a product just under a whole number would
        // otherwise lose one. Run(0.95) makes 57 frames and Run(0.1) makes 6.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) tw.StepFrame(1.0 / 60.0);
    }

    // An empty optional writes a record without a name, which is a different case from having no
    // file at all.
    void Store(std::optional<std::string> name) {
        PlayerNameData record;
        record.PlayerName = std::move(name);
        saves.WriteFile(record);
    }

    void Submit(const std::string& text) {
        field->SetText(text);
        field->Submit();
    }

    void OnAnnounced(const PlayerNameUpdateArgs& args) { announced.push_back(args.PlayerName); }

    engine::test::TestWorld tw;
    EventAggregator events;
    testing::FakeSaveSystem saves;
    engine::InputField* field = nullptr;
    engine::Text* label = nullptr;
    PlayerNameChanger* changer = nullptr;
    std::vector<std::string> announced;

private:
    // Declared after events, so the subscription is released before the aggregator it belongs to.
    engine::Subscription _announcements;
    int _launches = 0;
};

TEST_F(PlayerNameChangerTest, ANewPlayerIsAnnouncedAsYouOneSecondAfterTheStartWithoutAFile) {
    Launch();
    Run(0.95);
    EXPECT_TRUE(announced.empty());
    // 57 + 6 = 63 frames, or 1.05 s, which takes the run past the one-second mark.
    Run(0.1);
    EXPECT_EQ(announced, std::vector<std::string>{"YOU"});
    EXPECT_FALSE(saves.HasSave<PlayerNameData>());
    EXPECT_EQ(label->GetText(), "label") << "the texts stay as the scene made them";
    EXPECT_EQ(field->GetText(), "");
}

TEST_F(PlayerNameChangerTest, AStoredNameIsShownAndAnnouncedAfterOneSecond) {
    Store("Ada");
    Launch();
    Run(1.05);
    EXPECT_EQ(announced, std::vector<std::string>{"Ada"});
    EXPECT_EQ(label->GetText(), "Ada");
    EXPECT_EQ(field->GetText(), "Ada");
}

// A damaged file must not give the game a nameless player.
TEST_F(PlayerNameChangerTest, AMissingOrBlankStoredNameIsReadAsYou) {
    for (const std::optional<std::string>& stored :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>(" \t ")}) {
        SCOPED_TRACE(stored.value_or("<null>"));
        // The fixture is shared by the three rounds, so the previous round's YOU has to go first.
        announced.clear();
        Store(stored);
        Launch();
        Run(1.05);
        EXPECT_EQ(announced, std::vector<std::string>{"YOU"});
        EXPECT_EQ(label->GetText(), "label");
        // Removes this round's changer, so that the next round's announcements come from one
        // changer alone.
        tw.world.Destroy(changer->GetGameObject());
        tw.world.FlushDestroyed();
    }
}

TEST_F(PlayerNameChangerTest, AnAcceptedSubmissionIsAnnouncedShownAndSaved) {
    Launch();
    Run(1.05);
    // Drops the YOU announced at the start, leaving the submission as the sole entry.
    announced.clear();
    // The outer blanks are trimmed and the one between the words is kept.
    Submit("  Grace Hopper ");
    EXPECT_EQ(announced, std::vector<std::string>{"Grace Hopper"});
    EXPECT_EQ(label->GetText(), "Grace Hopper");
    EXPECT_EQ(field->GetText(), "Grace Hopper");
    EXPECT_EQ(saves.ReadFile<PlayerNameData>()->PlayerName, "Grace Hopper");

    // A refused submission changes nothing, not even the field's own text.
    Submit("   ");
    EXPECT_EQ(announced.size(), 1u);
    // Still the single save of the accepted name: the refused one did not write.
    EXPECT_EQ(saves.SaveCount<PlayerNameData>(), 1);
    EXPECT_EQ(label->GetText(), "Grace Hopper");
}

TEST_F(PlayerNameChangerTest, ANameSubmittedBeforeTheLoadMakesTheRecordAndWins) {
    Store("Old");
    Launch();
    Run(0.5);
    // Half a second in, so the stored name has not been read yet.
    Submit("New");
    // Ends at 1.5 s, past the moment when Old would have been announced and shown.
    Run(1.0);
    EXPECT_EQ(announced, std::vector<std::string>{"New"}) << "the later load announces nothing more";
    EXPECT_EQ(saves.ReadFile<PlayerNameData>()->PlayerName, "New");
    EXPECT_EQ(label->GetText(), "New");
}

TEST_F(PlayerNameChangerTest, ADisabledNameEntryIgnoresTheField) {
    Launch();
    Run(1.05);
    changer->SetEnabled(false);
    Submit("Bob");
    EXPECT_EQ(announced, std::vector<std::string>{"YOU"});
    changer->SetEnabled(true);
    Submit("Bob");
    EXPECT_EQ(announced.back(), "Bob");
}

// AcceptedName trims blanks at both ends, cuts to 16 code points and trims again; it returns
// nullopt for blank text, control characters and invalid UTF-8. The second trim shows in the name
// with 15 letters, a blank and PQR: the blank is the 16th character, so the result is the 15
// letters.
TEST(PlayerNameChangerAcceptedName, TrimsCutsAndRefuses) {
    struct Case {
        std::string submitted;
        std::optional<std::string> accepted;
    };
    // Some literals are split in two because a hex escape takes in every hex digit after it:
    // written together, \x01 and B would form one escape.
    const std::vector<Case> cases{
        {"Ada", "Ada"},
        {"  Ada  ", "Ada"},
        {"\tAda\n", "Ada"},
        {"Zo\xC3\xAB \xE5\xA4\xAA\xE9\x83\x8E", "Zo\xC3\xAB \xE5\xA4\xAA\xE9\x83\x8E"},  // accents and CJK
        {"\xE3\x80\x80"
         "Ada\xC2\xA0",
         "Ada"},                                       // Unicode blanks
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},  // 16 code points
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9"},                // counted in characters, not bytes
        {"ABCDEFGHIJKLMNO PQR", "ABCDEFGHIJKLMNO"},  // the cut leaves no blank at the end
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"A\x01"
         "B",
         std::nullopt},  // control characters
        {"A\x7F", std::nullopt},
        {"A\xC2\x85"
         "B",
         std::nullopt},
        {"A\xFF", std::nullopt},          // not UTF-8
        {"\xC0\xC1", std::nullopt},       // overlong
        {"A\xED\xA0\x80", std::nullopt},  // a surrogate
        {"A\xE5\xA4", std::nullopt},      // cut short
    };
    for (const Case& c : cases) {
        // All cases share one expectation, so the trace tells which input failed.
        SCOPED_TRACE(c.submitted);
        EXPECT_EQ(PlayerNameChanger::AcceptedName(c.submitted), c.accepted);
    }
}

}  // namespace
}  // namespace game::test
