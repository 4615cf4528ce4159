#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The tickets of each place at a level end, by the board index after the level: a data asset.
class LevelEndTicketDataContainerSO {
public:
    // Places 1st, 2nd, 3rd by board index 0 to 14.
    LevelEndTicketDataContainerSO();
    // One row per place, each at least one entry long.
    explicit LevelEndTicketDataContainerSO(std::vector<std::vector<int32_t>> competitorTickets)
        : _competitorTickets(std::move(competitorTickets)) {}

    // The place's row (0 first) at levelIndex clamped to 0 .. length of the first row - 1, so every
    // index past the table pays the last column; a place without a row pays 0.
    int32_t GetCompetitorTickets(int32_t competitorIndex, int32_t levelIndex) const;

private:
    std::vector<std::vector<int32_t>> _competitorTickets;
};

}  // namespace game
