/*
 * Turns the progression record into the label text, polling from Update only until a first answer
 * comes.
 */
#include "game/UI/CurrentLevelIndexWriter.h"

#include "game/Data/LevelProgressionData.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"

#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace game {

void CurrentLevelIndexWriter::OnEnable() { _waiting = !Refresh(); }

void CurrentLevelIndexWriter::Update() {
    if (_waiting) _waiting = !Refresh();
}

bool CurrentLevelIndexWriter::Refresh() {
    const LevelProgressionData* progression = _queryService->QueryRef<LevelProgressionData>(Get{});
    if (!progression) return false;
    // An index of 0 gives 1 and 4 gives 5; -3 is raised to 0 first and gives 1.
    const int64_t level = std::max<int64_t>(progression->currentRawBoardIndex, 0) + 1;
    // A missing label still counts as refreshed, so the polling ends.
    if (engine::Text* label = _currentLevelIndexText.Get()) label->SetText(fmt::format("{}{}", LABEL_PREFIX, level));
    return true;
}

}  // namespace game
