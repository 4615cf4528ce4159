#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class IScoreSource;
class ScoreUIHorizontalGrid;

// The score board's rows: row 0 shows the first opponent, row 1 the player, row 2 the second
// opponent. A score or a tie-break reaches the first row showing its competitor; a competitor
// without a row is ignored.
class ScoreUIVerticalGrid final : public engine::Component {
public:
    static constexpr size_t PLAYER_ROW = 1;

    explicit ScoreUIVerticalGrid(std::vector<engine::Handle<ScoreUIHorizontalGrid>> scoreUIHorizontalGrids)
        : _scoreUIHorizontalGrids(std::move(scoreUIHorizontalGrids)) {}

    void OnScore(const std::string& entityName, int32_t scoreCount, int32_t totalScore);
    void Reset();
    // Each listed competitor's row unlights its last cell for the extra ball.
    void AddBonusScoreGrid(const std::vector<IScoreSource*>& competitors);

    // Null for an index past the rows or a row that is gone.
    ScoreUIHorizontalGrid* Row(size_t index) const;
    const std::vector<engine::Handle<ScoreUIHorizontalGrid>>& ScoreUIHorizontalGrids() const {
        return _scoreUIHorizontalGrids;
    }

private:
    ScoreUIHorizontalGrid* RowOf(const std::string& entityName) const;

    std::vector<engine::Handle<ScoreUIHorizontalGrid>> _scoreUIHorizontalGrids;
};

}  // namespace game
