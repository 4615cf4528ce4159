/*
 * Drives the profile panel and the match label with taps, typed text and events, then reads the
 * outcome from the views, the fake save system and the recorded flag events. The fixture's
 * constructor builds both views and sets up the flag container; a test calls Launch first and only
 * then taps or changes the game state. The container and the dependency scope get the same save
 * system, so a test sees what either of them wrote.
 */
#include "tests/game/Board/FakeSaveSystem.h"
#include "tests/game/UI/GameFlowFixture.h"

#include "game/Data/PlayerNameData.h"
#include "game/Data/UserFlagData.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/IngameUtils/UI/PlayerIngameNameFlagShower.h"
#include "game/IngameUtils/UserFlagDataContainer.h"
#include "game/LeagueSystem/FlagSO.h"
#include "game/LeagueSystem/UI/FlagImage.h"
#include "game/Scenes/PlayerProfileViews.h"
#include "game/Theme/Theme.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

// Each flag's name carries its index, so a shown "flag4" proves that index 4 was used. The list
// must reach past index 9, the flag a new player is expected to have.
FlagSO TwelveFlags() {
    FlagSO flags;
    for (int i = 0; i < 12; ++i) flags.flags.push_back({fmt::format("flag{}", i), {glm::vec4(1.0f)}, false, {}});
    return flags;
}

class PlayerProfileTest : public GameFlowFixture {
protected:
    // The flag subscription is made before the container is initialized, so a change event
    // published during set-up would be recorded too and break the exact comparison of flagChanges.
    PlayerProfileTest()
        : profile(BuildPlayerProfile(scene, engine::ui::MakeCanvas(scene, "Menu", 0), flags)),
          label(BuildPlayerMatchLabel(scene, engine::Handle<engine::GameObject>(&scene.CreateObject("Player")))) {
        _flagChanges = events.Subscribe<UserFlagDataChangedEvent, &PlayerProfileTest::OnFlagChanged>(*this);
        container.Construct(queries, events, saves);
        container.Initialize();
    }

    void Register(engine::di::ScopeBuilder& builder) override {
        builder.RegisterInstance(saves).As<ISaveSystem>();
        builder.RegisterInstance(frame.scheduler);
        builder.RegisterInstance(flags);
    }

    void Launch() {
        Activate();
        Step();
    }

    void OnFlagChanged(const UserFlagDataChangedArgs& args) { flagChanges.push_back(args.FlagIndex); }

    // Must stay above profile: members are initialized in declaration order, and
    // BuildPlayerProfile already receives the filled list.
    FlagSO flags = TwelveFlags();
    testing::FakeSaveSystem saves;
    UserFlagDataContainer container;
    PlayerProfile profile;
    PlayerMatchLabel label;
    std::vector<int32_t> flagChanges;

private:
    // Declared last and so destroyed first, while flagChanges, which the handler writes to, still
    // exists.
    engine::Subscription _flagChanges;
};

TEST_F(PlayerProfileTest, PressingAFlagSavesItClosesThePickerAndShowsIt) {
    Launch();
    EXPECT_EQ(profile.currentFlag.ShownFlag(), "flag9") << "a new player's flag";
    EXPECT_FALSE(profile.panel.ActiveSelf());

    Tap(profile.profileButton);
    ASSERT_TRUE(profile.panel.ActiveInHierarchy());
    // One button per flag is required before the button at index 4 is used.
    ASSERT_EQ(profile.flagButtons.size(), flags.flags.size());
    Tap(profile.flagButtons[4]->GetGameObject());
    // The whole list is compared, so a second event for the same press would fail as well.
    EXPECT_EQ(flagChanges, std::vector<int32_t>{4});
    EXPECT_EQ(saves.ReadFile<UserFlagData>()->FlagIndex, 4);
    EXPECT_FALSE(profile.panel.ActiveSelf());
    EXPECT_EQ(profile.currentFlag.ShownFlag(), "flag4");
}

TEST_F(PlayerProfileTest, ATypedNameIsTakenWhenThePlayerPressesOk) {
    Launch();
    Tap(profile.profileButton);
    // TypeText names no target, so the field has to be tapped first to receive the text.
    Tap(profile.nameField.GetGameObject());
    ui->TypeText("Ada");
    Tap(profile.okButton);
    EXPECT_FALSE(profile.panel.ActiveSelf());
    EXPECT_EQ(profile.currentName.GetText(), "Ada");
    EXPECT_EQ(saves.ReadFile<PlayerNameData>()->PlayerName, "Ada");
    EXPECT_EQ(label.name.GetText(), "Ada") << "the match label follows the name while hidden";
}

TEST_F(PlayerProfileTest, EveryControlIsLargeEnoughToTouch) {
    Launch();
    Tap(profile.profileButton);
    std::vector<const engine::GameObject*> controls{&profile.profileButton, &profile.okButton, &profile.closeButton,
                                                    &profile.nameField.GetGameObject()};
    for (const engine::Button* button : profile.flagButtons) controls.push_back(&button->GetGameObject());
    for (const engine::GameObject* control : controls) {
        const glm::vec2 size = control->GetComponent<engine::RectTransform>()->ScreenRect().size;
        // The shorter side decides: a wide but flat control would still be hard to hit.
        EXPECT_GE(std::min(size.x, size.y), theme::MIN_TOUCH_TARGET) << control->Name();
    }
    Tap(profile.closeButton);
    EXPECT_FALSE(profile.panel.ActiveSelf());
}

TEST_F(PlayerProfileTest, ThePlayersLabelShowsOnlyDuringPlayWithTheCurrentFlag) {
    Launch();
    EXPECT_FALSE(label.shower.IsShown());
    // The flag changes while the label is hidden, so the label has to take it over then and show
    // it once play starts.
    events.Publish<UserFlagDataChangedEvent>({.FlagIndex = 2});
    Change(GameStateType::Gameplay);
    EXPECT_TRUE(label.shower.IsShown());
    EXPECT_EQ(label.flag.ShownFlag(), "flag2");
    Change(GameStateType::LevelEnd);
    EXPECT_FALSE(label.shower.IsShown());
}

}  // namespace
}  // namespace game::test
