/*
 * Holds the ticket table for level ends and looks up amounts by place and board index, with
 * out-of-range input answered by a clamp or by 0.
 */
#include "game/Score/LevelEndTicketDataContainerSO.h"

#include <algorithm>

namespace game {
namespace {

// Five board indices share each amount.
std::vector<int32_t> RowOf(int32_t first, int32_t second, int32_t third, int32_t fourth, int32_t fifth) {
    std::vector<int32_t> row;
    // Each amount is inserted three times, so five amounts make 15 columns: in the first row,
    // indices 0 to 2 hold 20 and 12 to 14 hold 160.
    for (int32_t amount : {first, second, third, fourth, fifth}) row.insert(row.end(), 3, amount);
    return row;
}

}  // namespace

LevelEndTicketDataContainerSO::LevelEndTicketDataContainerSO()
    : _competitorTickets{RowOf(20, 40, 80, 120, 160), RowOf(10, 20, 40, 60, 80), RowOf(5, 10, 20, 30, 40)} {}

int32_t LevelEndTicketDataContainerSO::GetCompetitorTickets(int32_t competitorIndex, int32_t levelIndex) const {
    if (competitorIndex < 0 || static_cast<size_t>(competitorIndex) >= _competitorTickets.size()) return 0;
    const std::vector<int32_t>& row = _competitorTickets[static_cast<size_t>(competitorIndex)];
    const auto last = static_cast<int32_t>(_competitorTickets.front().size()) - 1;
    // The inner max keeps the clamp's bounds in order when the first row is empty. Place 1 at
    // index 20 uses column 14 and gets 80.
    const auto column = static_cast<size_t>(std::clamp(levelIndex, 0, std::max(last, 0)));
    // Rows may differ in length; one shorter than the first pays 0 beyond its end.
    return column < row.size() ? row[column] : 0;
}

}  // namespace game
