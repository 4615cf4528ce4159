#pragma once

#include "game/LeagueSystem/UI/RankRowWidget.h"

#include "engine/ui/UiBuilder.h"

#include <glm/vec4.hpp>

#include <string>

namespace engine {
class Scene;
}

namespace game {

class LeagueShowroomManager;
class RankUIManager;
struct GameContent;
struct LeagueContent;
struct UiScenePanels;

struct RankRow {
    engine::GameObject& object;
    RankRowParts parts;
};

// A leaderboard row widget's objects under `parent`: a card of `background` with the place, the
// flag, the name and the score in `textColour`.
RankRow MakeRankRow(engine::ui::Parent parent, std::string name, const engine::ui::Layout& layout, glm::vec4 background,
                    glm::vec4 textColour);

// The showroom card in the main menu's league area.
LeagueShowroomManager& BuildLeagueShowroom(engine::RectTransform& area);

struct RankingPanel {
    engine::GameObject& panel;  // hidden until the level end's sequence shows it
    RankUIManager& manager;     // on an object of its own, so that it listens while the panel is hidden
};

// The ranking panel in the level end's league area, its upgrade notice in the banner.
RankingPanel BuildRankingPanel(engine::Scene& scene, const UiScenePanels& panels, const LeagueContent& league);

// The league views of the user-interface scene built by BuildUiScene: the showroom, the ranking
// panel, the level end's plain sequence and the flag container.
void AddLeagueViews(engine::Scene& scene, const UiScenePanels& panels, const LeagueContent& league);

}  // namespace game
