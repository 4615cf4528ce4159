/*
 * Runs a sequence of two commands on a live wallet: the ticket transfer, then a step that notes
 * its frame. The transfer asks a callable for the amount when it executes, credits the wallet,
 * shows its objects and completes, while its label goes on counting in later frames.
 */
#include "tests/game/Wallet/WalletFixture.h"

#include "game/CommandSystem/CommandExecutioner.h"
#include "game/Wallet/TicketTransferToWallet.h"

#include "engine/ui/Text.h"

namespace game::test {
namespace {

// Records the frame it runs in and completes at once.
class NextStep final : public CommandStep {
public:
    explicit NextStep(const engine::Time& time) : _time(&time) {}
    void Execute() override {
        ranAtFrame = _time->FrameCount();
        // Completing inside Execute lets the sequence finish in the frame this step starts.
        CompleteCommand();
    }
    uint64_t ranAtFrame = 0;

private:
    const engine::Time* _time;
};

using TicketTransferToWalletTest = WalletFixture;

TEST_F(TicketTransferToWalletTest, CreditsTheStandingAmountShowsItsObjectsAndCompletesWhileItsLabelCountsDown) {
    int32_t ticketAmount = 0;
    TicketTransferToWallet* transfer = nullptr;
    NextStep* next = nullptr;
    CommandExecutioner* sequence = nullptr;
    engine::GameObject* ticketObject = nullptr;
    engine::Text* label = nullptr;
    StartWallet([&](engine::Scene& s) {
        ticketObject = &s.CreateObject("Tickets");
        // Starts hidden, so that only the transfer can be what shows it.
        ticketObject->SetActive(false);
        engine::GameObject& steps = s.CreateObject("LevelEndSteps");
        label = &steps.AddComponent<engine::Text>("0");
        // The amount is captured by reference: the 40 written after this setup is what gets paid,
        // not the 0 of now.
        transfer = &steps.AddComponent<TicketTransferToWallet>(
            std::vector<engine::Handle<engine::GameObject>>{engine::Handle<engine::GameObject>(ticketObject)},
            [&ticketAmount] { return ticketAmount; }, tickets, engine::Handle<engine::Text>(label));
        next = &steps.AddComponent<NextStep>(test.time);
        sequence = &steps.AddComponent<CommandExecutioner>(std::vector<CommandStep*>{transfer, next}, 0.0f);
    });
    Frame();
    ASSERT_EQ(Balance(), 100);

    ticketAmount = 40;  // the multiplier has run: the step pays what stands now
    sequence->StartExecutionWithDelay();
    Frame();
    EXPECT_EQ(Balance(), 140);
    // The wallet went from 100 to 140, yet the source amount is left as it was.
    EXPECT_EQ(ticketAmount, 40);
    EXPECT_TRUE(ticketObject->ActiveSelf());
    EXPECT_TRUE(transfer->IsCompleted());
    EXPECT_EQ(next->ranAtFrame, test.time.FrameCount()) << "the next step starts in the same frame";
    EXPECT_FALSE(sequence->IsExecuting());

    // The step is already complete, but its label still runs: between 40 and 0 after half a
    // second, at 0 after a full one.
    Frame(0.5);
    const int halfway = std::stoi(label->GetText());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 40);
    Frame(0.5);
    EXPECT_EQ(label->GetText(), "0");
}

}  // namespace
}  // namespace game::test
