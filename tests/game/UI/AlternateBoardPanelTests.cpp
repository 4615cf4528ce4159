// The main menu's panel of the alternate board, as the game builds it: its record, its
// showroom, the buy request and the switch, pressed through the user interface.
#include "GameFlowFixture.h"

#include "tests/game/Board/FakeSaveSystem.h"
#include "tests/game/Monetization/FakeMonetizationService.h"

#include "game/Data/AlternateBoardToggleState.h"
#include "game/Event/Board/AlternateBoardEvents.h"
#include "game/UI/AlternateBoardPanel.h"
#include "game/UI/AlternateMapUIManager.h"

#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game::test {
namespace {

using namespace Board::Events;
using engine::LogLevel;

class AlternateBoardPanelTest : public GameFlowFixture {
protected:
    AlternateBoardPanelTest() {
        engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "Canvas");
        menu = &engine::ui::MakePanel(canvas, "MainMenuPanel", engine::ui::Layout::Fill()).GetGameObject();
        // The menu is passed twice: as the parent of the panel and as the object to hide while the
        // showroom is open. The showroom has to live outside the menu, or hiding the menu would
        // hide it too.
        const AlternateBoardPanelParts parts = BuildAlternateBoardPanel(
            *menu, engine::ui::Layout::At(engine::ui::BOTTOM_RIGHT, {-20, 20}, {340, 170}), canvas,
            {engine::Handle<engine::GameObject>(menu)}, "Lucky Board", 1000);
        // parts holds a reference to a component that lives in the scene, so the pointer stays
        // valid after parts goes out of scope.
        panel = &parts.manager;
    }

    void Register(engine::di::ScopeBuilder& builder) override { builder.RegisterInstance(saves).As<ISaveSystem>(); }

    void Start(std::optional<AlternateBoardToggleState> saved = std::nullopt) {
        // Without an argument there is no record at all, which is the state of a first start. A
        // given one is written before Activate, since the panel loads it from there on, and the
        // step lets the load take effect.
        if (saved) saves.WriteFile(*saved);
        Activate();
        Step();
    }

    engine::GameObject& Named(const char* name) {
        // true brings in inactive objects as well; without it a hidden button or showroom could
        // not be found and Shown would throw instead of answering false.
        for (engine::RectTransform* rect : scene.FindComponents<engine::RectTransform>(true))
            if (rect->GetGameObject().Name() == name) return rect->GetGameObject();
        throw std::runtime_error(std::string("nothing is named ") + name);
    }
    // Takes the parents into account, so a button under a hidden menu counts as hidden.
    bool Shown(const char* name) { return Named(name).ActiveInHierarchy(); }
    void Press(const char* name) {
        Tap(Named(name));
        Step();
    }
    std::string OnOff() {
        return Named(ALTERNATE_BOARD_TOGGLE_BUTTON).FindChild("OnOff")->GetComponent<engine::Text>()->GetText();
    }
    std::shared_ptr<AlternateBoardToggleState> Saved() { return saves.ReadFile<AlternateBoardToggleState>(); }

    engine::LogCapture log;
    testing::FakeSaveSystem saves;
    engine::GameObject* menu = nullptr;
    AlternateMapUIManager* panel = nullptr;
    // As members these subscribe before Activate, which lets the tests count what the load
    // publishes.
    EventCounter<AlternateBoardShowroomStatusChangeEvent> showroom{events};
    EventCounter<AlternateBoardStatusChangeEvent> status{events};
    EventCounter<AlternateBoardTryBuyEvent> buys{events};
};

TEST_F(AlternateBoardPanelTest, NotBoughtShowsTheMenuButtonAndItsShowroomOpensAndClosesOverTheMenu) {
    Start();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "LoadToggleState: False, LoadPurchaseState: False"));
    ASSERT_EQ(showroom.count, 1) << "the load publishes the showroom status";
    EXPECT_FALSE(showroom.last.Status);
    EXPECT_TRUE(Shown(ALTERNATE_BOARD_MENU_BUTTON));
    EXPECT_FALSE(Shown(ALTERNATE_BOARD_TOGGLE_BUTTON));
    EXPECT_EQ(OnOff(), "OFF");
    EXPECT_FALSE(Shown(ALTERNATE_BOARD_SHOWROOM));

    Press(ALTERNATE_BOARD_MENU_BUTTON);
    EXPECT_EQ(showroom.count, 2);
    EXPECT_TRUE(showroom.last.Status);
    EXPECT_TRUE(Shown(ALTERNATE_BOARD_SHOWROOM));
    EXPECT_FALSE(menu->ActiveSelf()) << "the close panels hide";

    // Without tickets the board answers nothing and the panel stays as it is.
    Press(ALTERNATE_BOARD_BUY_BUTTON);
    // The press sends a request and changes nothing itself: no purchase is recorded and nothing is
    // saved until the board's answer arrives.
    EXPECT_EQ(buys.count, 1);
    EXPECT_TRUE(Shown(ALTERNATE_BOARD_SHOWROOM));
    EXPECT_FALSE(panel->IsBought());
    EXPECT_EQ(saves.SaveCount<AlternateBoardToggleState>(), 0);

    Press(ALTERNATE_BOARD_CLOSE_BUTTON);
    EXPECT_FALSE(showroom.last.Status);
    EXPECT_FALSE(Shown(ALTERNATE_BOARD_SHOWROOM));
    EXPECT_TRUE(menu->ActiveSelf());
    // Not bought: the switch does nothing.
    panel->ChangeAlternateBoardStatus();
    EXPECT_EQ(status.count, 0);
    EXPECT_EQ(OnOff(), "OFF");
}

TEST_F(AlternateBoardPanelTest, APurchaseSwitchesTheBoardOnClosesTheShowroomAndSwapsTheButtons) {
    Start();
    Press(ALTERNATE_BOARD_MENU_BUTTON);
    Press(ALTERNATE_BOARD_BUY_BUTTON);
    // Published by hand in place of the board's answer, which is what completes the purchase; the
    // request alone leaves the showroom open.
    events.Publish<AlternateBoardBuySuccessEvent>({});  // the board took the tickets
    Step();
    EXPECT_EQ(OnOff(), "ON");
    EXPECT_FALSE(Shown(ALTERNATE_BOARD_SHOWROOM));
    EXPECT_FALSE(showroom.last.Status);
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_FALSE(Shown(ALTERNATE_BOARD_MENU_BUTTON));
    EXPECT_TRUE(Shown(ALTERNATE_BOARD_TOGGLE_BUTTON));
    EXPECT_TRUE(Saved()->IsBought);
    // A purchase also switches the board on, so both flags are saved.
    EXPECT_TRUE(Saved()->IsEnabled);

    // A buy request while bought is not passed on.
    panel->TryBuyAlternateBoard();
    // Still the one request from the press above.
    EXPECT_EQ(buys.count, 1);
}

TEST_F(AlternateBoardPanelTest, TheSwitchFlipsAndSavesAtEachPressAndTwoPressesReturnToTheStart) {
    Start(AlternateBoardToggleState{.IsEnabled = false, .IsBought = true});
    EXPECT_EQ(OnOff(), "OFF");
    EXPECT_TRUE(Shown(ALTERNATE_BOARD_TOGGLE_BUTTON));
    EXPECT_FALSE(Shown(ALTERNATE_BOARD_MENU_BUTTON));

    Press(ALTERNATE_BOARD_TOGGLE_BUTTON);
    EXPECT_EQ(OnOff(), "ON");
    // The load published no status event, so this one comes from the press.
    ASSERT_EQ(status.count, 1);
    EXPECT_TRUE(status.last.IsEnabled);
    EXPECT_TRUE(status.last.IsBought);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ChangeAlternateBoardStatus: True"));
    EXPECT_TRUE(Saved()->IsEnabled);

    Press(ALTERNATE_BOARD_TOGGLE_BUTTON);
    EXPECT_EQ(OnOff(), "OFF");
    EXPECT_EQ(status.count, 2);
    EXPECT_FALSE(status.last.IsEnabled);
    EXPECT_TRUE(status.last.IsBought);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ChangeAlternateBoardStatus: False"));
    // One save for each of the two presses; the record written by Start is not counted.
    EXPECT_EQ(saves.SaveCount<AlternateBoardToggleState>(), 2);
    EXPECT_FALSE(Saved()->IsEnabled);
    // Switching off leaves the purchase in place, so the board can be switched on again without
    // buying.
    EXPECT_TRUE(Saved()->IsBought);
}

TEST_F(AlternateBoardPanelTest, ASavedBoardSwitchedOnReadsOnAndTheLoadPublishesTheShowroomStatus) {
    Start(AlternateBoardToggleState{.IsEnabled = true, .IsBought = true});
    EXPECT_EQ(OnOff(), "ON");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "LoadToggleState: True, LoadPurchaseState: True"));
    ASSERT_EQ(showroom.count, 1);
    // At load the status follows the saved record, true for this one and false at a first start,
    // and does not tell whether the showroom is visible.
    EXPECT_TRUE(showroom.last.Status);
    EXPECT_FALSE(Shown(ALTERNATE_BOARD_SHOWROOM)) << "the panel itself stays closed";
}

}  // namespace
}  // namespace game::test
