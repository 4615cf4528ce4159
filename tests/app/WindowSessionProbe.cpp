// Runs under a (virtual) X display: the game in its window is minimised, restored, loses and
// regains the focus, is minimised again and closed. Each pause ends the session once, with the
// id the launch started; closing a window that is already paused ends nothing more.
#include "tests/engine/platform/TempDirectory.h"
#include "tests/support/TestAssets.h"

#include "app/GameApplication.h"
#include "game/FSM/GameFlow.h"
#include "game/Scenes/SceneNames.h"

#include "engine/desktop/WindowLoop.h"
#include "engine/runtime/ApplicationLifecycle.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

void Push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}

bool InMainMenu(engine::Engine& engine) {
    engine::Scene* first = engine.GetWorld().FindScene(game::FIRST_SCENE);
    return first && first->GetScope() &&
           first->GetScope()->Resolve<game::GameFlow>().Fsm().IsInState(game::GameStateType::MainMenu);
}

TEST(WindowSession, EveryPauseOfTheWindowEndsTheSessionAndTheCloseOfAPausedOneNothingMore) {
    engine::testing::TempDirectory data;
    {
        engine::Engine engine;
        app::GameApplication game(engine, {data.Path(), 1, game::test::AssetsDirectory()});
        game.Start();
        // The frame each window event arrives at, counted from the first main menu (the session
        // has started by then; the start-up's own waits take real time in the window).
        const std::map<int, std::pair<Uint32, Uint8>> script = {
            {60, {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED}},  {70, {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED}},
            {80, {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST}}, {90, {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED}},
            {100, {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED}}, {101, {SDL_QUIT, 0}},
        };
        int frame = 0;
        engine::WindowLoopOptions options;
        options.frames = 5000;  // a bound: the start-up's frames run uncapped, the script closes the window
        options.beforeFrame = [&] {
            if (frame == 0 && !InMainMenu(engine)) return;
            // Pushed now, read by the next frame's event pump.
            if (auto found = script.find(++frame); found != script.end())
                Push(found->second.first, found->second.second);
        };
        ASSERT_TRUE(engine::RunWindowLoop(engine, options)) << "no usable display or OpenGL 3.3";
        EXPECT_LT(frame, 110) << "the close ended the loop";
        EXPECT_TRUE(engine.GetApplicationLifecycle().IsPaused());
        engine.GetApplicationLifecycle().SetPaused(true);  // the program's exit, as main does
    }

    std::vector<nlohmann::json> sessions;
    std::ifstream in(data / "analytics" / "primary.jsonl");
    for (std::string line; std::getline(in, line);) {
        nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] == "SessionStart" || event["event"] == "SessionEnd") sessions.push_back(event);
    }
    ASSERT_EQ(sessions.size(), 4u) << "a start and one end per pause: minimised, unfocused, minimised";
    EXPECT_EQ(sessions[0]["event"], "SessionStart");
    for (size_t i = 1; i < sessions.size(); ++i) {
        EXPECT_EQ(sessions[i]["event"], "SessionEnd");
        EXPECT_EQ(sessions[i]["parameters"]["session_id"], sessions[0]["parameters"]["session_id"]);
        EXPECT_EQ(sessions[i]["parameters"]["session_end_reason"], "paused");
    }
}

}  // namespace
