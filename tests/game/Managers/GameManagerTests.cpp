/*
 * Plays the game's state flow in one scene that holds the managers, the user-interface panels and
 * the search screen, and checks the states and opponents that result. The constructor builds the
 * objects, Activate() brings the scene up, and Step() advances frames, so the scene must be
 * complete before the first Activate(). Taps on the panels' buttons move the flow on. A shared
 * journal receives a line from the player's initialiser and one from the menu probe, which makes
 * their order testable.
 */
#include "tests/game/Matchmaking/MatchFlowFixture.h"

#include "game/AI/AIInitializer.h"
#include "game/IngameUtils/PlayerInitializer.h"
#include "game/Managers/GameManager.h"
#include "game/Player/Player.h"
#include "game/Score/LevelEndTicketDataContainerSO.h"
#include "game/UI/ContinueButton.h"
#include "game/UI/MainMenuGameStateUI.h"
#include "game/UI/TapToPlayButton.h"
#include "game/UI/UiScenePanels.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

using Journal = std::vector<std::string>;

// A component of the scene, after the game manager, that hooks the main menu when enabled.
class MainMenuProbe final : public engine::Component {
public:
    // Keeps only a pointer, so the journal must outlive the probe's callbacks.
    explicit MainMenuProbe(Journal& journal) : _journal(&journal) {}
    // Has to run before OnEnable(), which dereferences the pointer stored here.
    void Construct(GameFlow& gameFlow) { _gameFlow = &gameFlow; }
    void OnEnable() override {
        // Hooks the state's entry event, so an entry made before this component is enabled would
        // not be recorded.
        _gameFlow->Fsm()
            .GetState(GameStateType::MainMenu)
            ->OnEnter.Add(StateCallback::Bind<&MainMenuProbe::OnMainMenuEnter>(*this));
    }
    void OnDisable() override {
        // Removal names the same method and object as the binding added in OnEnable().
        _gameFlow->Fsm()
            .GetState(GameStateType::MainMenu)
            ->OnEnter.Remove(StateCallback::Bind<&MainMenuProbe::OnMainMenuEnter>(*this));
    }

private:
    void OnMainMenuEnter() { _journal->push_back("main menu"); }
    Journal* _journal;
    GameFlow* _gameFlow = nullptr;
};

// The in-game scene's flow and the user-interface panels in one scene: the game manager, the
// player's initialiser with a bare player, the opponents' initialiser and the search screen.
class GameManagerTest : public MatchFlowFixture {
protected:
    // The panels are built in the initialiser list, so they are in the scene before the player and
    // managers.
    GameManagerTest() : panels(BuildUiScene(scene)) {
        engine::GameObject& playerObject = scene.CreateObject("Player");
        // The player has empty handles for its controller, ball provider and skin handler; these
        // tests need only its initialisation.
        player = &playerObject.AddComponent<Player>(engine::Handle<PlayerController>(),
                                                    engine::Handle<PlayerBallInHandProvider>(),
                                                    engine::Handle<PlayerSkinHandler>());
        engine::GameObject& managers = scene.CreateObject("Managers");
        playerInitializer = &managers.AddComponent<PlayerInitializer>(
            engine::Handle<Player>(player), engine::Handle<BallInitializer>(), engine::Handle<BallSkinHandler>());
        std::vector<engine::Handle<engine::GameObject>> lanes;
        // Two lanes, matching the two opponents that the match test expects.
        for (int i = 0; i < 2; ++i) lanes.push_back(managers.CreateChild("Lane" + std::to_string(i)).GetHandle());
        aiInitializer = &managers.AddComponent<AIInitializer>(engine::Handle<BoardManager>(),
                                                              engine::Handle<BallInitializer>(),
                                                              engine::Handle<AIGenerator>(&generator), lanes);
        managers.AddComponent<GameManager>(engine::Handle<PlayerInitializer>(playerInitializer),
                                           engine::Handle<AIInitializer>(aiInitializer));
        scene.CreateObject("Probe").AddComponent<MainMenuProbe>(journal);
        // Subscribed before Activate(), so the first initialisation is already recorded.
        playerInitializer->OnPlayerInitialized.Add(engine::Delegate<void(Player&)>::Bind(recordPlayer));
    }

    // The level end's panels need the ticket table.
    void Register(engine::di::ScopeBuilder& builder) override {
        // The base registrations are kept; the table is added to them.
        MatchFlowFixture::Register(builder);
        builder.RegisterInstance(tickets);
    }

    // One frame after activation is enough to reach the main menu, so a test can tap the play
    // button straight away.
    void StartGame() {
        Activate();
        Step();
    }
    void RunSeconds(double seconds) {
        // Advances in quarter seconds: 3.0 gives 12 steps. The small margin keeps a rounding error
        // from adding a step, and a length between quarters is rounded up, so 1.1 runs 5 steps.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.25) Step(0.25);
    }

    LevelEndTicketDataContainerSO tickets;
    UiScenePanels panels;
    Player* player = nullptr;
    PlayerInitializer* playerInitializer = nullptr;
    AIInitializer* aiInitializer = nullptr;
    Journal journal;
    std::function<void(Player&)> recordPlayer = [this](Player&) { journal.push_back("player"); };
};

TEST_F(GameManagerTest, FirstStateIsMainMenuEnteredOnceAfterThePlayerIsSetUp) {
    Activate();
    // Activation alone enters no state; the menu comes with the first frame.
    EXPECT_FALSE(flow.Fsm().IsInState(GameStateType::MainMenu));
    EXPECT_TRUE(journal.empty());

    // The second frame is there to expose a repeated entry, which would add another line to the
    // journal.
    Step();
    Step();
    EXPECT_TRUE(flow.Fsm().IsInState(GameStateType::MainMenu));
    // Comparing the whole journal checks the order and that each event came once.
    EXPECT_EQ(journal, (Journal{"player", "main menu"}));
    EXPECT_TRUE(panels.mainMenu.GetGameObject().ActiveSelf());
    EXPECT_EQ(frame.time.TargetFrameRate(), GameManager::TARGET_FRAME_RATE);
}

TEST_F(GameManagerTest, MatchCycleMakesPlacesAndDestroysTwoOpponents) {
    StartGame();
    Tap(panels.playButton.GetGameObject());
    EXPECT_EQ(Current(), GameStateType::SearchPlayer);

    // Long enough for the search to finish and the opponents to be made.
    RunSeconds(3.0);
    EXPECT_EQ(Current(), GameStateType::Gameplay);
    EXPECT_TRUE(aiInitializer->IsCreated());
    EXPECT_EQ(aiInitializer->AIs().size(), 2u);
    EXPECT_EQ(LiveOpponentCount(), 2u);

    // Forces the end of the level, so no match has to be played to reach the continue button.
    Change(GameStateType::LevelEnd);
    Tap(panels.continueButton.GetGameObject());
    EXPECT_EQ(Current(), GameStateType::MainMenu);
    // The opponents are counted after one more frame in the menu, not directly after the tap.
    Step();
    EXPECT_EQ(LiveOpponentCount(), 0u);
    EXPECT_FALSE(aiInitializer->IsCreated());
}

TEST_F(GameManagerTest, PlayOnABonusBoardGoesStraightToGameplayWithoutOpponents) {
    StartGame();
    // Set after the start and before the tap, so the board's kind must be read when play is
    // pressed.
    board.isBonusBoard = true;
    Tap(panels.playButton.GetGameObject());
    EXPECT_EQ(Current(), GameStateType::Gameplay);

    // Waits as long as the ordinary match needs for its search, so opponents made late would be
    // noticed too.
    RunSeconds(3.0);
    EXPECT_EQ(Current(), GameStateType::Gameplay);
    EXPECT_EQ(LiveOpponentCount(), 0u);
    EXPECT_FALSE(aiInitializer->IsCreated());
    EXPECT_FALSE(search.panel.ActiveSelf());
}

}  // namespace
}  // namespace game::test
