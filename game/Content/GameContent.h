#pragma once

#include "game/Content/ForceReferenceData.h"
#include "game/Data/BoardData.h"
#include "game/Data/ObstacleSetData.h"
#include "game/Data/ScenerySetData.h"
#include "game/Geometry/IngameTuning.h"
#include "game/LeagueSystem/LeagueContent.h"
#include "game/SharedTypes/CurrencyDataSO.h"

#include "engine/scene/Prefab.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace game {

struct BoardsSO;

// The game's data files, read and checked once at start-up. The application object owns the
// result and hands it on by reference; nothing else keeps a copy of the files' contents.
struct GameContent {
    static constexpr const char* TUNING_FILE = "physics.json";
    static constexpr const char* BOARDS_FILE = "boards.json";
    static constexpr const char* FORCE_REFERENCES_FILE = "force_references.json";
    static constexpr const char* SCENERIES_FILE = "sceneries.json";
    static constexpr const char* OBSTACLES_FILE = "obstacles.json";

    // The template of a board from its data (the scenes' board builder).
    using BoardTemplateMaker = std::function<engine::Prefab(const IngameTuning&, const BoardData&)>;

    // A new player's tickets: enough, with a few levels' winnings, for a first cheap skin.
    static constexpr int32_t TICKETS_FOR_A_NEW_PLAYER = 100;

    IngameTuning tuning;
    std::shared_ptr<BoardsSO> boards;  // the normal and bonus boards, each standing at the lane's end
    BoardData alternateBoard;          // stands in the scene; bought with tickets
    int32_t alternateBoardPrice = 0;   // in tickets
    ForceReferenceData forceReferences;
    // Tickets, the only currency: id "1", name "Ticket" (analytics compares the name).
    std::shared_ptr<CurrencyDataSO> tickets;
    ScenerySetData sceneries;   // one per world, in world order
    ObstacleSetData obstacles;  // what may stand on the lane, and when
    LeagueContent league;       // the leagues, the opponent-name pool and the flag pictures

    // Reads the files from assetsDirectory; each board gets its template from makeTemplate (left
    // empty without one: tools that only read the data). Throws ContentError, naming the file and
    // what is wrong, when a file is missing, is not valid JSON or holds an invalid value: a size
    // that is not positive, a board list or a board without entries, a hole off the slope or over
    // another hole, a collectible off the board, a negative price, an empty scenery or obstacle
    // list, a chance outside 0 to 1, an obstacle off the lane; the league files as
    // LoadLeagueContent checks them.
    static GameContent Load(const std::filesystem::path& assetsDirectory, const BoardTemplateMaker& makeTemplate = {});
};

}  // namespace game
