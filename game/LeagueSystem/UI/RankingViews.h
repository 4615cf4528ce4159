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
class LevelEndTicketDataManager;
class RankUIManager;
struct LeagueContent;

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
    engine::Text& ticketText;   // the tickets of the level, at its foot
};

// The ranking panel filling `area`, its upgrade notice filling `banner`; the tickets shown are those
// of `tickets`. Its manager stands on an object of its own in `scene`.
RankingPanel BuildRankingPanel(engine::Scene& scene, engine::RectTransform& area, engine::RectTransform& banner,
                               engine::Handle<LevelEndTicketDataManager> tickets, const LeagueContent& league);

}  // namespace game
