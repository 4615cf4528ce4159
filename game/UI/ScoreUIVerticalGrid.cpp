/*
 * Passes scores, resets and tie-breaks on to the rows, which it holds as handles in a fixed order.
 * Row finds one by position, for assigning competitors; RowOf finds one by the entity name that
 * such an assignment wrote.
 */
#include "game/UI/ScoreUIVerticalGrid.h"

#include "game/MatchContracts/IScoreSource.h"
#include "game/UI/ScoreUIHorizontalGrid.h"

namespace game {

void ScoreUIVerticalGrid::OnScore(const std::string& entityName, int32_t scoreCount, int32_t totalScore) {
    if (ScoreUIHorizontalGrid* row = RowOf(entityName)) row->OnScore(scoreCount, totalScore);
}

void ScoreUIVerticalGrid::Reset() {
    for (const auto& handle : _scoreUIHorizontalGrids)
        if (ScoreUIHorizontalGrid* row = handle.Get()) row->Reset();
}

void ScoreUIVerticalGrid::AddBonusScoreGrid(const std::vector<IScoreSource*>& competitors) {
    for (const IScoreSource* competitor : competitors)
        if (ScoreUIHorizontalGrid* row = competitor ? RowOf(competitor->EntityName()) : nullptr) row->RemoveLastScore();
}

ScoreUIHorizontalGrid* ScoreUIVerticalGrid::Row(size_t index) const {
    return index < _scoreUIHorizontalGrids.size() ? _scoreUIHorizontalGrids[index].Get() : nullptr;
}

// A linear search in row order, so of two rows with the same name the lower index wins. Rows whose
// handle is empty are passed over.
ScoreUIHorizontalGrid* ScoreUIVerticalGrid::RowOf(const std::string& entityName) const {
    for (const auto& handle : _scoreUIHorizontalGrids) {
        ScoreUIHorizontalGrid* row = handle.Get();
        if (row && row->EntityName() == entityName) return row;
    }
    return nullptr;
}

}  // namespace game
