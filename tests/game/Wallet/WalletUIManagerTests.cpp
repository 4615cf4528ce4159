/*
 * Follows the wallet label from before the load to the end of a credit. The label is built along
 * with the wallet, loads are held back to see its initial text, and each frame's text is then
 * parsed to check that it counts up smoothly to the new balance.
 */
#include "tests/game/Wallet/WalletFixture.h"

#include "game/Wallet/UI/WalletLabel.h"
#include "game/Wallet/UI/WalletUIManager.h"
#include "game/Wallet/WalletSaveData.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace game::test {
namespace {

class WalletLabelTest : public WalletFixture {
protected:
    // The label object stands in the scene before the wallet loads, like a label of the first scene.
    void StartWithLabel() {
        StartWallet([this](engine::Scene& s) {
            engine::Canvas& canvas = engine::ui::MakeCanvas(s, "Canvas");
            engine::GameObject& label = MakeWalletLabel(canvas, engine::ui::Layout::Fill()).GetGameObject();
            // The number sits in a child found by name; the tests read its text.
            amount = label.FindChild("Amount")->GetComponent<engine::Text>();
        });
    }

    engine::UiSystem& ui = test.world.AddSystem(std::make_unique<engine::UiSystem>());
    engine::Text* amount = nullptr;
};

TEST_F(WalletLabelTest, ShowsTheLoadedBalanceAtOnceThenCountsToEachNewBalanceInOneSecond) {
    saves.WriteFile(WalletSaveData{.Currencies = {{"1", 50}}});
    saves.HoldLoads();
    StartWithLabel();
    Frame();
    EXPECT_EQ(amount->GetText(), "0") << "the wallet has not loaded yet";

    saves.ReleaseLoads();
    Frame();
    EXPECT_EQ(amount->GetText(), "50") << "a load's change of 0 shows at once";

    events.Publish<CurrencyAddedEvent>({.Cost = Tickets(200)});
    std::vector<int> shown;
    // Ten frames of 0.1 s make up the one second of the count from 50 to 250.
    for (int i = 0; i < 10; ++i) {
        Frame();
        shown.push_back(std::stoi(amount->GetText()));
    }
    EXPECT_EQ(shown.back(), 250) << "1 s after the credit";
    EXPECT_GT(shown.front(), 50);
    // The fifth value, at 0.5 s, must still be on its way, which rules out a jump to the end.
    EXPECT_LT(shown[4], 250);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

}  // namespace
}  // namespace game::test
