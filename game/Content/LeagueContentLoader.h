#pragma once

#include "game/LeagueSystem/LeagueContent.h"

#include <filesystem>

namespace game {

// Reads "leagues.json" (the leagues with their names, sizes, types, colours and trophy pictures,
// the target score step, the ticket rewards, the nirvana colour, the trophy badges and the
// opponent-name pool) and "flags.json" (the
// flag pictures) from assetsDirectory. Throws ContentError, naming the file, when one is missing,
// is not JSON or holds an invalid value: no leagues, a league without a name or with fewer than
// one player, an unknown league type, a colour that is not "#RRGGBB" or "#RRGGBBAA", a blank or
// missing name in the pool, fewer than ten flags, a flag without bands.
LeagueContent LoadLeagueContent(const std::filesystem::path& assetsDirectory);

}  // namespace game
