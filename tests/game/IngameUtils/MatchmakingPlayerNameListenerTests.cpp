/*
 * Publishes player names on a real aggregator and reads the label, to show that the listener
 * writes a name while enabled and ignores it while disabled. The listener holds the text by handle
 * and gets the aggregator from the scope, so activation comes before the first event.
 */
#include "tests/support/TestWorld.h"

#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/IngameUtils/MatchmakingPlayerNameListener.h"

#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

TEST(MatchmakingPlayerNameListener, ShowsAnnouncedNamesWhileEnabled) {
    engine::test::TestWorld test;
    EventAggregator events;
    engine::Scene& scene = test.world.CreateScene("Test");
    engine::GameObject& label = scene.CreateObject("PlayerName");
    engine::Text& text = label.AddComponent<engine::Text>("...");
    auto& listener = label.AddComponent<MatchmakingPlayerNameListener>(engine::Handle<engine::Text>(&text));
    engine::di::ScopeBuilder scope("Test");
    scope.RegisterInstance(events).As<IEventAggregator>();
    test.world.ActivateScene(scene, scope.Build());

    events.Publish<PlayerNameUpdateEvent>({.PlayerName = "Ada"});
    EXPECT_EQ(text.GetText(), "Ada");

    listener.SetEnabled(false);
    events.Publish<PlayerNameUpdateEvent>({.PlayerName = "Bob"});
    EXPECT_EQ(text.GetText(), "Ada");

    listener.SetEnabled(true);
    events.Publish<PlayerNameUpdateEvent>({.PlayerName = "Cy"});
    EXPECT_EQ(text.GetText(), "Cy");
    // Locals die in reverse order, so events would go before the world. Destroying the label here
    // ends the listener while its aggregator still exists.
    test.world.Destroy(label);
    test.world.FlushDestroyed();
}

}  // namespace
}  // namespace game::test
