#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class ScoreUIGrid;

// One row of the score board: a cell per ball of the throw limit and the running total, in the
// colour that the competitor shown in it takes.
class ScoreUIHorizontalGrid final : public engine::Component {
public:
    // nameText: where the row shows its competitor's name (null: the row shows none).
    ScoreUIHorizontalGrid(std::vector<engine::Handle<ScoreUIGrid>> scoreUIGrids,
                          engine::Handle<engine::Text> totalScoreText, glm::vec4 gridColor,
                          engine::Handle<engine::Text> nameText = {})
        : gridColor(gridColor),
          _scoreUIGrids(std::move(scoreUIGrids)),
          _totalScoreText(totalScoreText),
          _nameText(nameText) {}

    // The competitor shown in this row (its EntityName); empty until one is assigned.
    const std::string& EntityName() const { return _entityName; }
    void SetEntityName(std::string entityName) { _entityName = std::move(entityName); }
    // The name shown beside the cells.
    void SetCompetitorName(const std::string& name);

    // Lights cells 0 .. min(count, cells) - 1 (never unlights one) and shows the total.
    void OnScore(int32_t scoreCount, int32_t totalScore);
    // Unlights the last cell, whatever the count.
    void RemoveLastScore();
    // Every cell unlit, total "0"; the entity name stays.
    void Reset();

    size_t CellCount() const { return _scoreUIGrids.size(); }
    size_t LitCellCount() const;
    // The total as shown; empty without a label.
    std::string TotalText() const;

    glm::vec4 gridColor;  // handed to the competitor shown in this row

private:
    std::string _entityName;
    std::vector<engine::Handle<ScoreUIGrid>> _scoreUIGrids;
    engine::Handle<engine::Text> _totalScoreText;
    engine::Handle<engine::Text> _nameText;
};

}  // namespace game
