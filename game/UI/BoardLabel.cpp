#include "game/UI/BoardLabel.h"

#include "game/Data/LevelProgressionData.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"

#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

void BoardLabel::Refresh() {
    engine::Text* label = _label.Get();
    if (!label) return;
    const LevelProgressionData* progression = _queryService->QueryRef<LevelProgressionData>(Get{});
    if (!progression) return;
    // Older data may hold a negative index; the board shown is then the first.
    const int64_t board = std::max<int64_t>(progression->currentRawBoardIndex, 0) + 1;
    if (board == _shownBoard) return;
    _shownBoard = board;
    label->SetText(fmt::format("BOARD {0}", board));
}

}  // namespace game
