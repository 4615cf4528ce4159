/*
 * Sets up the UI world for widget tests and steps no frames itself. Tests build widgets on the
 * canvas, call Activate, then pass pointer samples straight to the UiSystem. Click counting
 * subscribes counters to buttons, and these write into ints that the test owns.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::test {

// A world with a UiSystem and one screen-filling canvas, and a pointer driven by hand: each call
// is one frame's sample.
class UiFixture : public ::testing::Test {
protected:
    // ui and canvas are references obtained from world and scene, so they must stay declared after
    // both.
    UiFixture() : ui(world.AddSystem(std::make_unique<UiSystem>())), canvas(ui::MakeCanvas(scene, "Canvas")) {}

    void Activate() { world.ActivateScene(scene, nullptr); }

    void Down(glm::vec2 at) { ui.ProcessPointer(PointerSample{at, true, true, false}); }
    void Hold(glm::vec2 at) { ui.ProcessPointer(PointerSample{at, false, true, false}); }
    void Up(glm::vec2 at) { ui.ProcessPointer(PointerSample{at, false, false, true}); }
    void Tap(glm::vec2 at) {
        Down(at);
        Up(at);
    }

    // Counts the clicks of a button into clicks, until StopCountingClicks.
    void CountClicks(Button& button, int& clicks) {
        _clickCounters.push_back(std::make_unique<ClickCounter>(&clicks));
        ClickCounter& counter = *_clickCounters.back();
        // The delegate is bound to the counter's address. Holding counters by unique_ptr keeps
        // that address fixed when the vector grows.
        counter.subscription = button.OnClick().Subscribe(Delegate<void()>::Bind<&ClickCounter::Count>(counter));
    }

public:
    void StopCountingClicks() {
        for (auto& counter : _clickCounters) counter->subscription.Reset();
    }

protected:
    Time time;
    Scheduler scheduler{time};
    World world{time, scheduler};
    Scene& scene = world.CreateScene("Ui");
    UiSystem& ui;
    Canvas& canvas;

private:
    struct ClickCounter {
        explicit ClickCounter(int* clicks) : clicks(clicks) {}
        void Count() { ++*clicks; }
        int* clicks;
        Subscription subscription;
    };
    // Declared last, so it is destroyed first, while the world and its buttons still exist.
    std::vector<std::unique_ptr<ClickCounter>> _clickCounters;
};

}  // namespace engine::test
