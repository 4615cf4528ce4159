// A look at the game's screens in its window: plays by itself up to the n-th entry into a game
// state, stops playing there and writes the frame shown a given number of frames later. Not a test; run it under a virtual
// display:
//   xvfb-run -a -s "-screen 0 1200x2000x24" build/release/tests/app/ballgame_screenshot_tour
//     --out level-end.png --state LevelEnd --entry 1 --after 40 [--seed 3] [--league-points 80]
//     [--board-index 4] [--hold 0] [--taps FreeTicketButton,AdCloseButton] [--played 1]
//     [--tickets 3000]
// --state Score takes the n-th scoring ball of the player in place of a state entry.
// --league-points gives the player that many league points once the league record is loaded, so
// that the next win can reach first place (--league L puts it in league L first); --board-index starts on that board (4: a win opens a
// new world, whose bonus board comes next); --hold 0 goes on playing after the state is reached.
// --actions "press:ProfileButton;type:Ada;press:OkButton" then acts on the user-interface scene,
// one step every ACTION_PITCH frames from the state's entry: press taps the active button or field of
// that object name, type sends the text to the focused field; the frame is taken --after frames past
// the last step.
// --taps presses those buttons (object names) one after another once the state is reached, each
// --after frames after the last, and writes the frame --after frames after the last press.
// --played 1 starts as a player who has played before (the first-play hint done); --tickets
// starts the wallet with that many tickets.

#include "tests/support/TestAssets.h"

#include "app/AutoPlayer.h"
#include "app/GameApplication.h"
#include "game/Competitor/Competitor.h"
#include "game/Data/LevelProgressionData.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/FSM/GameStateType.h"
#include "game/LeagueSystem/RankDataManager.h"
#include "game/LeagueSystem/RankSystem.h"
#include "game/LeagueSystem/RankingData.h"
#include "game/Save/SaveSerializer.h"
#include "game/Scenes/SceneNames.h"
#include "game/Scopes/SceneLoader.h"
#include "game/Tutorial/TutorialData.h"
#include "game/Wallet/WalletSaveData.h"

#include "engine/desktop/WindowLoop.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointerSource.h"
#include "engine/platform/DataPaths.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint64_t ACTION_PITCH = 20;

struct Action {
    std::string kind;  // "press" or "type"
    std::string value;
};

std::vector<Action> ParseActions(const std::string& text) {
    std::vector<Action> actions;
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find(';', begin);
        if (end == std::string::npos) end = text.size();
        const std::string step = text.substr(begin, end - begin);
        const size_t colon = step.find(':');
        if (colon != std::string::npos) actions.push_back({step.substr(0, colon), step.substr(colon + 1)});
        begin = end + 1;
    }
    return actions;
}

struct Options {
    std::filesystem::path out = "tour.png";
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "ballgame-screenshot-tour";
    std::string state = "Gameplay";
    int entry = 1;
    int after = 60;
    uint64_t seed = 3;
    std::optional<int32_t> leaguePoints;
    std::optional<int32_t> league;
    std::optional<int32_t> boardIndex;
    bool hold = true;  // stop playing once the state is reached
    std::vector<Action> actions;
    std::vector<std::string> taps;
    bool played = false;
    std::optional<int32_t> tickets;
};

std::optional<game::GameStateType> StateNamed(const std::string& name) {
    for (auto state : {game::GameStateType::MainMenu, game::GameStateType::SearchPlayer, game::GameStateType::Gameplay,
                       game::GameStateType::LevelEnd})
        if (game::ToString(state) == name) return state;
    return std::nullopt;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    std::map<std::string, std::string> values;
    for (int i = 1; i + 1 < argc; i += 2) values[argv[i]] = argv[i + 1];
    if (values.contains("--out")) options.out = values["--out"];
    if (values.contains("--data-dir")) options.dataDir = values["--data-dir"];
    if (values.contains("--state")) options.state = values["--state"];
    if (values.contains("--entry")) options.entry = std::stoi(values["--entry"]);
    if (values.contains("--after")) options.after = std::stoi(values["--after"]);
    if (values.contains("--seed")) options.seed = std::stoull(values["--seed"]);
    if (values.contains("--league-points")) options.leaguePoints = std::stoi(values["--league-points"]);
    if (values.contains("--league")) options.league = std::stoi(values["--league"]);
    if (values.contains("--board-index")) options.boardIndex = std::stoi(values["--board-index"]);
    if (values.contains("--hold")) options.hold = values["--hold"] != "0";
    if (values.contains("--actions")) options.actions = ParseActions(values["--actions"]);
    if (values.contains("--tickets")) options.tickets = std::stoi(values["--tickets"]);
    if (values.contains("--played")) options.played = values["--played"] != "0";
    if (values.contains("--taps")) {
        std::stringstream list(values["--taps"]);
        for (std::string name; std::getline(list, name, ',');) options.taps.push_back(name);
    }
    if (options.state != "Score" && !StateNamed(options.state)) return std::nullopt;
    return options;
}

// Taps the centre of the active, interactable button of that name in any scene.
bool TapButton(engine::Engine& engine, engine::ScriptedPointerSource& pointer, const std::string& name) {
    for (const char* sceneName : {game::FIRST_SCENE, game::SceneLoader::UI_SCENE, game::SceneLoader::SHOP_SCENE}) {
        engine::Scene* scene = engine.GetWorld().FindScene(sceneName);
        if (!scene) continue;
        for (engine::Button* button : scene->FindComponents<engine::Button>(false)) {
            if (button->GetGameObject().Name() != name || !button->CanAct()) continue;
            const auto* rect = button->GetGameObject().GetComponent<engine::RectTransform>();
            pointer.Tap(engine.GetTime().FrameCount() + 1, rect->ScreenRect().Center());
            return true;
        }
    }
    std::fprintf(stderr, "no button %s to press\n", name.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> parsed = Parse(argc, argv);
    if (!parsed) {
        std::fputs(
            "usage: ballgame_screenshot_tour --out FILE --state MainMenu|SearchPlayer|Gameplay|LevelEnd|Score "
            "[--entry N] [--after FRAMES] [--seed S] [--data-dir DIR] [--league-points P] [--league L] [--board-index "
            "B] [--hold 0|1] [--taps NAME,...] [--played 0|1] [--tickets T] [--actions \"press:NAME;type:TEXT;...\"]\n",
            stderr);
        return 2;
    }
    const Options& options = *parsed;
    std::filesystem::remove_all(options.dataDir);
    engine::EnsureDirectory(options.dataDir / "Saves", nullptr);
    if (options.boardIndex) {
        game::LevelProgressionData progression;
        progression.currentRawBoardIndex = *options.boardIndex;
        std::ofstream(options.dataDir / "Saves" / "LevelProgressionData.json")
            << game::SaveSerializer::ToJsonText(progression);
    }
    if (options.tickets) {
        game::WalletSaveData wallet;
        wallet.Currencies["1"] = *options.tickets;
        std::ofstream(options.dataDir / "Saves" / "WalletSaveData.json") << game::SaveSerializer::ToJsonText(wallet);
    }
    if (options.played) {
        std::ofstream(options.dataDir / "Saves" / "TutorialData.json")
            << game::SaveSerializer::ToJsonText(game::TutorialData{.completed = true});
    }

    engine::Engine engine{engine::EngineSettings{}};
    app::GameApplication game(engine, {options.dataDir, options.seed, game::test::AssetsDirectory()});
    game.Start();
    auto& pointer = engine.GetInput().AddSource(std::make_unique<engine::ScriptedPointerSource>());
    app::AutoPlayer player(engine, pointer, options.seed, 1000,
                           [](const std::string& line) { std::puts(line.c_str()); });

    const std::optional<game::GameStateType> wanted = StateNamed(options.state);
    int entries = 0;
    std::optional<uint64_t> stopFrame;
    uint64_t actionsFrom = 0;
    size_t actionsDone = 0;
    auto reached = [&] {
        actionsFrom = engine.GetTime().FrameCount();
        stopFrame = actionsFrom + ACTION_PITCH * options.actions.size() + static_cast<uint64_t>(options.after);
    };
    auto act = [&] {
        const uint64_t frame = engine.GetTime().FrameCount();
        if (!stopFrame || actionsDone >= options.actions.size() ||
            frame < actionsFrom + ACTION_PITCH * (actionsDone + 1))
            return;
        const Action& action = options.actions[actionsDone++];
        if (action.kind == "type") {
            if (auto* ui = engine.GetWorld().GetSystem<engine::UiSystem>()) ui->TypeText(action.value);
            return;
        }
        engine::Scene* ui = engine.GetWorld().FindScene(game::SceneLoader::UI_SCENE);
        for (engine::Selectable* button :
             ui ? ui->FindComponents<engine::Selectable>(false) : std::vector<engine::Selectable*>{}) {
            auto* rect = button->GetGameObject().GetComponent<engine::RectTransform>();
            if (button->GetGameObject().Name() != action.value || !button->CanAct() || !rect) continue;
            pointer.Tap(frame + 1, rect->ScreenRect().Center());
            return;
        }
        std::fprintf(stderr, "no active button %s\n", action.value.c_str());
    };
    engine::Subscription scores;
    auto onScore = [&](const game::ScoreArgs& args) {
        const auto* competitor = dynamic_cast<const game::Competitor*>(args.Source);
        if (competitor && competitor->IsPlayer() && args.Score > 0 && ++entries == options.entry) reached();
    };
    bool pointsGiven = !options.leaguePoints && !options.league;
    std::optional<game::GameStateType> seen;
    engine::WindowLoopOptions window;
    window.screenshotPath = options.out;
    window.beforeFrame = [&] {
        // Hands off once the state is reached (unless told to go on): the screen stays as the game leaves it.
        if (!stopFrame || !options.hold) player.BeforeFrame();
        act();
        engine::Scene* first = engine.GetWorld().FindScene(game::FIRST_SCENE);
        auto* league = first ? first->FindComponent<game::RankDataManager>() : nullptr;
        if (!pointsGiven && league && league->RankData()) {
            if (options.league) league->RankData()->CurrentLeague = *options.league;
            league->RankData()->PlayerScore = options.leaguePoints.value_or(0);
            first->FindComponent<game::RankSystem>()->UpdateRanking();
            league->SaveData();
            pointsGiven = true;
        }
        if (!wanted && !scores.IsActive() && first && first->GetScope()) {
            scores = first->GetScope()->Resolve<game::IEventAggregator>().Subscribe<game::AnySourceScoredEvent>(
                game::AnySourceScoredEvent::Handler::Bind(onScore));
        }
        auto* flow = first && first->GetScope() ? &first->GetScope()->Resolve<game::GameFlow>() : nullptr;
        if (!flow || !flow->Fsm().IsInState(flow->Fsm().CurrentState())) return;
        const game::GameStateType current = flow->Fsm().CurrentState();
        if (wanted && current != seen && current == *wanted && ++entries == options.entry) reached();
        seen = current;
    };
    size_t tapped = 0;
    window.stopRequested = [&] {
        if (player.HasFailed()) return true;
        if (!stopFrame || engine.GetTime().FrameCount() < *stopFrame) return false;
        if (tapped == options.taps.size()) return true;
        if (!TapButton(engine, pointer, options.taps[tapped++])) return true;
        *stopFrame += static_cast<uint64_t>(options.after);
        return false;
    };
    return engine::RunWindowLoop(engine, window) ? 0 : 1;
}
