/*
 * Checks the state machine's contract by comparing one recorded list of strings with the exact
 * sequence a change should produce. Probes bound to the enter and exit lists of four states, and a
 * handler on the machine's change list, append to that shared list, so relative order is tested as
 * well as content. Tests bring the machine to a starting key, clear the record, then make the
 * change under test. Callbacks that change state, throw or replace a state are hooked in after the
 * probes, which decides what has already been recorded when they run.
 */
#include "game/FSM/StateMachine.h"

#include "engine/platform/Log.h"
#include "game/FSM/GameStateType.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

using Key = GameStateType;
using Calls = std::vector<std::string>;

// A machine over the game's keys with four plain states and a record of every callback and
// notification, each written with the current key at the time it ran.
class StateMachineTest : public ::testing::Test {
protected:
    // Probes live on the heap because the bindings refer to them by address, which must survive
    // growth of the vector. The key order here also fixes the indices used later: probes[1]
    // belongs to SearchPlayer and probes[3] to LevelEnd.
    StateMachineTest() {
        for (Key key : {Key::MainMenu, Key::SearchPlayer, Key::Gameplay, Key::LevelEnd}) {
            fsm.AddState(key, std::make_unique<State>());
            probes.push_back(std::make_unique<Probe>(Probe{std::string(ToString(key)), this}));
            Probe& probe = *probes.back();
            fsm.GetState(key)->OnEnter.Add(StateCallback::Bind<&Probe::Enter>(probe));
            fsm.GetState(key)->OnExit.Add(StateCallback::Bind<&Probe::Exit>(probe));
        }
        fsm.OnStateChanged.Add(StateMachine<Key>::ChangeCallback::Bind<&StateMachineTest::Changed>(*this));
    }

    struct Probe {
        std::string name;
        StateMachineTest* test;
        void Enter() { test->Record("enter " + name); }
        void Exit() { test->Record("exit " + name); }
    };

    // The key is read while the callback runs, so the suffix shows whether the switch has happened
    // yet: an exit from Gameplay to LevelEnd records "@Gameplay", the enter that follows
    // "@LevelEnd".
    void Record(const std::string& what) { calls.push_back(what + " @" + std::string(ToString(fsm.CurrentState()))); }
    void Changed(Key previous, Key current) {
        calls.push_back("changed " + std::string(ToString(previous)) + ">" + std::string(ToString(current)));
    }

    // Adds a callback that runs action when the state of key is entered or left.
    void OnEnter(Key key, std::function<void()> action) { Hook(fsm.GetState(key)->OnEnter, std::move(action)); }
    void OnExit(Key key, std::function<void()> action) { Hook(fsm.GetState(key)->OnExit, std::move(action)); }
    // The function is boxed on the heap so that its address stays the same as more actions are
    // added. Binding the same box again gives a callback that Remove can match, which is how a
    // test takes the latest action out through actions.back().
    void Hook(engine::HandlerList<void()>& list, std::function<void()> action) {
        actions.push_back(std::make_unique<std::function<void()>>(std::move(action)));
        list.Add(StateCallback::Bind(*actions.back()));
    }

    // Brings the machine into key, then forgets what that recorded.
    void Start(Key key) {
        // Start(MainMenu) enters the state although the current key already reads MainMenu,
        // because a machine that has made no change yet is in no state.
        fsm.ChangeState(key);
        calls.clear();
    }

    engine::LogCapture log;
    StateMachine<Key> fsm;
    std::vector<std::unique_ptr<Probe>> probes;
    std::vector<std::unique_ptr<std::function<void()>>> actions;
    Calls calls;
};

// Before the first change both keys read MainMenu, so CurrentState alone cannot tell an idle
// machine from one in MainMenu; IsInState can. The notification therefore reports MainMenu as both
// previous and current.
TEST_F(StateMachineTest, FirstChangeEntersWithoutExitAndNotifiesFromTheZeroKey) {
    EXPECT_FALSE(fsm.IsInState(Key::MainMenu));
    EXPECT_EQ(fsm.CurrentState(), Key::MainMenu);
    EXPECT_EQ(fsm.PreviousState(), Key::MainMenu);

    fsm.ChangeState(Key::MainMenu);
    EXPECT_EQ(calls, (Calls{"enter MainMenu @MainMenu", "changed MainMenu>MainMenu"}));
    EXPECT_TRUE(fsm.IsInState(Key::MainMenu));
}

TEST_F(StateMachineTest, ChangeToTheCurrentStateRunsNothing) {
    Start(Key::MainMenu);
    fsm.ChangeState(Key::MainMenu);
    EXPECT_EQ(calls, Calls{});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StateMachineTest, ChangeOrderIsExitEnterThenNotification) {
    Start(Key::Gameplay);
    fsm.ChangeState(Key::LevelEnd);
    EXPECT_EQ(calls, (Calls{"exit Gameplay @Gameplay", "enter LevelEnd @LevelEnd", "changed Gameplay>LevelEnd"}));
    EXPECT_EQ(fsm.PreviousState(), Key::Gameplay);
}

TEST_F(StateMachineTest, KeyWithoutStateLogsBothErrorsAndChangesNothing) {
    Start(Key::Gameplay);
    fsm.ChangeState(Key::LevelEnd);
    calls.clear();

    // The fixture adds no state for this key. The lookup has to fail before the current state is
    // left, otherwise an exit of LevelEnd would be recorded and the previous key would move on
    // from Gameplay.
    fsm.ChangeState(Key::BonusGameStart);
    EXPECT_EQ(log.Lines(), (std::vector<engine::LogLine>{
                               {engine::LogLevel::Error, "State is not found:BonusGameStart"},
                               {engine::LogLevel::Error, "New state is null"},
                           }));
    EXPECT_EQ(calls, Calls{});
    EXPECT_EQ(fsm.CurrentState(), Key::LevelEnd);
    EXPECT_EQ(fsm.PreviousState(), Key::Gameplay);
    EXPECT_FALSE(fsm.HasState(Key::BonusLevelEnd));
}

TEST_F(StateMachineTest, RematchFinishesMainMenuBeforeLeavingIt) {
    Start(Key::LevelEnd);
    fsm.ChangeState(Key::MainMenu);
    EXPECT_EQ(fsm.PreviousState(), Key::LevelEnd);
    fsm.ChangeState(Key::SearchPlayer);
    EXPECT_EQ(calls,
              (Calls{"exit LevelEnd @LevelEnd", "enter MainMenu @MainMenu", "changed LevelEnd>MainMenu",
                     "exit MainMenu @MainMenu", "enter SearchPlayer @SearchPlayer", "changed MainMenu>SearchPlayer"}));
    EXPECT_EQ(fsm.PreviousState(), Key::MainMenu);
    EXPECT_TRUE(fsm.IsInState(Key::SearchPlayer));

    // The previous key is MainMenu here, not the LevelEnd the test started from: the second change
    // overwrote it.
    fsm.RevertToPreviousState();
    EXPECT_TRUE(fsm.IsInState(Key::MainMenu));
}

TEST_F(StateMachineTest, ChangeFromEnterCallbackRunsNested) {
    Start(Key::MainMenu);
    OnEnter(Key::SearchPlayer, [&] { fsm.ChangeState(Key::Gameplay); });
    // A second probe is placed behind the hook, so that the record shows what the rest of the
    // outer enter list sees once the nested change has returned.
    fsm.GetState(Key::SearchPlayer)->OnEnter.Add(StateCallback::Bind<&Probe::Enter>(*probes[1]));

    fsm.ChangeState(Key::SearchPlayer);
    // The nested change runs to its end, notification included, inside the outer one. The outer
    // list then resumes with Gameplay current, and the outer notification repeats
    // SearchPlayer>Gameplay, not MainMenu>SearchPlayer, because it reports the keys as they stand
    // by then.
    EXPECT_EQ(calls,
              (Calls{"exit MainMenu @MainMenu", "enter SearchPlayer @SearchPlayer", "exit SearchPlayer @SearchPlayer",
                     "enter Gameplay @Gameplay", "changed SearchPlayer>Gameplay", "enter SearchPlayer @Gameplay",
                     "changed SearchPlayer>Gameplay"}));
    EXPECT_TRUE(fsm.IsInState(Key::Gameplay));
}

TEST_F(StateMachineTest, ChangeFromExitCallbackIsRejected) {
    Start(Key::LevelEnd);
    // The request comes in the middle of leaving LevelEnd. It is dropped with an error, not
    // queued, and the outer change to MainMenu carries on as if nothing had been asked.
    OnExit(Key::LevelEnd, [&] { fsm.ChangeState(Key::SearchPlayer); });

    fsm.ChangeState(Key::MainMenu);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              std::vector<std::string>{"State change to SearchPlayer requested while leaving LevelEnd was rejected"});
    EXPECT_EQ(calls, (Calls{"exit LevelEnd @LevelEnd", "enter MainMenu @MainMenu", "changed LevelEnd>MainMenu"}));
    EXPECT_EQ(fsm.PreviousState(), Key::LevelEnd);

    // Once the exit callbacks are over, changes are accepted again.
    fsm.ChangeState(Key::SearchPlayer);
    EXPECT_TRUE(fsm.IsInState(Key::SearchPlayer));
}

TEST_F(StateMachineTest, FailingExitCallbackLeavesTheOldStateCurrent) {
    Start(Key::Gameplay);
    fsm.ChangeState(Key::LevelEnd);
    OnExit(Key::LevelEnd, [] { throw std::runtime_error("exit failed"); });
    calls.clear();

    EXPECT_THROW(fsm.ChangeState(Key::MainMenu), std::runtime_error);
    EXPECT_EQ(calls, Calls{"exit LevelEnd @LevelEnd"});
    EXPECT_TRUE(fsm.IsInState(Key::LevelEnd));
    // The previous key was Gameplay before the failed change and reads LevelEnd after it, the same
    // as the current key. After an exit that throws, it no longer names the state visited before.
    EXPECT_EQ(fsm.PreviousState(), Key::LevelEnd);

    // The failure did not leave the machine believing it is still leaving.
    fsm.GetState(Key::LevelEnd)->OnExit.Remove(StateCallback::Bind(*actions.back()));
    fsm.ChangeState(Key::MainMenu);
    EXPECT_TRUE(fsm.IsInState(Key::MainMenu));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StateMachineTest, FailingEnterCallbackLeavesTheNewStateCurrentWithoutNotification) {
    Start(Key::Gameplay);
    OnEnter(Key::LevelEnd, [] { throw std::runtime_error("enter failed"); });
    // This probe sits behind the throwing hook. The exception ends the list, so "enter LevelEnd"
    // is recorded once, by the fixture's own probe, and not twice.
    fsm.GetState(Key::LevelEnd)->OnEnter.Add(StateCallback::Bind<&Probe::Enter>(*probes[3]));

    EXPECT_THROW(fsm.ChangeState(Key::LevelEnd), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"exit Gameplay @Gameplay", "enter LevelEnd @LevelEnd"}));
    EXPECT_TRUE(fsm.IsInState(Key::LevelEnd));
}

TEST_F(StateMachineTest, AddStateAgainReplacesTheStateAndItsCallbacks) {
    Start(Key::MainMenu);
    // The new state comes with empty lists, so entering it records no "enter SearchPlayer". The
    // change notification still arrives because it hangs on the machine, not on the state.
    fsm.AddState(Key::SearchPlayer, std::make_unique<State>());
    fsm.ChangeState(Key::SearchPlayer);
    EXPECT_EQ(calls, (Calls{"exit MainMenu @MainMenu", "changed MainMenu>SearchPlayer"}));
}

TEST_F(StateMachineTest, ReplacingTheCurrentStateKeepsItUntilItIsLeft) {
    Start(Key::Gameplay);
    // The state is replaced while its own enter list is running, so the machine has to keep the
    // old object alive past this call. The exit recorded below comes from the old object's probe;
    // the replacement has none.
    OnEnter(Key::LevelEnd, [&] { fsm.AddState(Key::LevelEnd, std::make_unique<State>()); });
    fsm.ChangeState(Key::LevelEnd);
    calls.clear();

    fsm.ChangeState(Key::MainMenu);  // leaves the replaced state, running its exit callbacks
    EXPECT_EQ(calls, (Calls{"exit LevelEnd @LevelEnd", "enter MainMenu @MainMenu", "changed LevelEnd>MainMenu"}));
}

}  // namespace
}  // namespace game
