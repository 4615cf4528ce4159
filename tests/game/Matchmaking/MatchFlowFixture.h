/*
 * Puts a search screen into a test scene together with the league, the opponent generator and the
 * services they are injected with. The constructor builds the scene components, and Register hands
 * the shared bus, referee, inventory, random source and league assets to the container. Derived
 * tests change the flow's state and step time, then look at the opponents through the generator's
 * list or the scene, and at the labels through the screen.
 */
#pragma once

#include "tests/game/LeagueSystem/LeagueTestAssets.h"
#include "tests/game/UI/GameFlowFixture.h"

#include "game/AI/AI.h"
#include "game/AI/AIGenerator.h"
#include "game/Event/EventAggregator.h"
#include "game/Inventory/InventoryItemsContainerSO.h"
#include "game/LeagueSystem/RankSystem.h"
#include "game/MatchContracts/IScoreManager.h"
#include "game/Matchmaking/SearchScreen.h"

#include "engine/platform/Random.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Text.h"

#include <array>
#include <vector>

namespace game::test {

// A referee that keeps nothing: the flow tests never finish a match.
class NullScoreManager final : public IScoreManager {
public:
    void AddScore(IScoreSource&, int32_t, bool) override {}
    std::vector<int32_t> GetScores(const IScoreSource&) const override { return {}; }
    int32_t GetTotalScore(const IScoreSource&) const override { return 0; }
};

// The in-game scene's search screen with its collaborators: the league facade, an opponent
// generator with one bare opponent template, and the services they are injected with.
class MatchFlowFixture : public GameFlowFixture {
protected:
    // One place per opponent, by index. They differ in x, so a test can tell which opponent was
    // put where.
    static constexpr std::array<glm::vec3, 2> SEARCH_POSITIONS{glm::vec3(-1.0f, 0.0f, 2.0f),
                                                               glm::vec3(1.0f, 0.0f, 2.0f)};

    // The members are initialised in the order of their declaration, not of this list, so
    // `generator` must stay declared before `search`, which takes a handle to it. Passing 0 gives
    // a generator that has no template to make an opponent from.
    explicit MatchFlowFixture(size_t opponentTemplates = 1)
        : rankSystem(scene.CreateObject("League").AddComponent<RankSystem>()),
          generator(scene.CreateObject("Opponents").AddComponent<AIGenerator>(OpponentTemplates(opponentTemplates))),
          search(BuildSearchScreen(scene, engine::Handle<AIGenerator>(&generator), SEARCH_POSITIONS)) {}

    // Each template runs its function on a new object and adds an AI with empty template parts. A
    // count of 0 returns an empty list.
    static std::vector<engine::ComponentPrefab<AI>> OpponentTemplates(size_t count) {
        std::vector<engine::ComponentPrefab<AI>> templates;
        for (size_t i = 0; i < count; ++i) {
            templates.push_back({engine::Prefab{
                "Opponent", [](engine::GameObject& object) { object.AddComponent<AI>(AI::TemplateParts{}); }}});
        }
        return templates;
    }

    // The bus and the referee are registered under their interfaces, the form in which game code
    // asks for them. The template factory needs the resolver, so it is registered as a function
    // that the container calls with one.
    void Register(engine::di::ScopeBuilder& builder) override {
        builder.RegisterInstance(events).As<IEventAggregator>();
        builder.RegisterInstance(referee).As<IScoreManager>();
        builder.RegisterInstance(inventory);
        builder.RegisterInstance(random);
        leagueAssets.RegisterIn(builder);
        builder.RegisterInstance(rankSystem);
        builder.RegisterFactory<engine::TemplateFactory>([this](engine::di::Resolver& resolver) {
            return std::make_unique<engine::TemplateFactory>(resolver, scene);
        });
    }

    // The opponents made so far that are still alive.
    std::vector<AI*> Opponents() const {
        // Handles whose opponent is gone give null and are left out, while the rest keep the
        // generator's order. An index here therefore counts living opponents and can shift after
        // one is destroyed.
        std::vector<AI*> alive;
        for (const auto& handle : generator.createdAIs)
            if (AI* ai = handle.Get()) alive.push_back(ai);
        return alive;
    }

    // Opponents in the scene, made by anyone, that are not being destroyed.
    size_t LiveOpponentCount() const {
        // Searching the scene also finds opponents that the generator does not list. One that is
        // waiting to be destroyed counts as gone already.
        size_t count = 0;
        for (AI* ai : scene.FindComponents<AI>())
            if (!ai->GetGameObject().IsDestroyPending()) ++count;
        return count;
    }

    // Asks for the state in the hierarchy, so a label that is itself active still counts as hidden
    // while its panel is off.
    bool LabelShown(size_t index) const { return search.opponentNames[index]->GetGameObject().ActiveInHierarchy(); }

    EventAggregator events;
    NullScoreManager referee;
    InventoryItemsContainerSO inventory;
    engine::Random random{7};
    LeagueTestAssets leagueAssets;
    RankSystem& rankSystem;
    AIGenerator& generator;
    SearchScreen search;
};

}  // namespace game::test
