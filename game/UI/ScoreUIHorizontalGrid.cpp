/*
 * Shows a competitor's throws as lit cells next to a total. OnScore takes the full count so far,
 * not an increment, so repeating a call changes nothing. It only adds light, so a lower count
 * needs Reset or RemoveLastScore first. Cells and labels that are gone are skipped.
 */
#include "game/UI/ScoreUIHorizontalGrid.h"

#include "game/UI/ScoreUIGrid.h"

#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

void ScoreUIHorizontalGrid::OnScore(int32_t scoreCount, int32_t totalScore) {
    // A negative count becomes 0 before the cast, as -1 would turn into a huge size_t and light
    // the whole row. With 10 cells, a count of 12 lights 10.
    const size_t lit = std::min(static_cast<size_t>(std::max(scoreCount, 0)), _scoreUIGrids.size());
    for (size_t i = 0; i < lit; ++i)
        if (ScoreUIGrid* cell = _scoreUIGrids[i].Get()) cell->OnScore();
    if (engine::Text* total = _totalScoreText.Get()) total->SetText(std::to_string(totalScore));
}

void ScoreUIHorizontalGrid::SetCompetitorName(const std::string& name) {
    if (engine::Text* text = _nameText.Get()) text->SetText(name);
}

void ScoreUIHorizontalGrid::RemoveLastScore() {
    // Calling back() on an empty vector is undefined.
    if (_scoreUIGrids.empty()) return;
    if (ScoreUIGrid* cell = _scoreUIGrids.back().Get()) cell->Reset();
}

void ScoreUIHorizontalGrid::Reset() {
    for (const auto& handle : _scoreUIGrids)
        if (ScoreUIGrid* cell = handle.Get()) cell->Reset();
    if (engine::Text* total = _totalScoreText.Get()) total->SetText("0");
}

size_t ScoreUIHorizontalGrid::LitCellCount() const {
    return static_cast<size_t>(std::count_if(_scoreUIGrids.begin(), _scoreUIGrids.end(), [](const auto& handle) {
        const ScoreUIGrid* cell = handle.Get();
        return cell && cell->IsLit();
    }));
}

std::string ScoreUIHorizontalGrid::TotalText() const {
    const engine::Text* total = _totalScoreText.Get();
    return total ? total->GetText() : std::string();
}

}  // namespace game
