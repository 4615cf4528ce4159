#pragma once

#include <cstdint>
#include <vector>

namespace game {

class IScoreSource;

// The match referee: records every ball result and decides the match.
class IScoreManager {
public:
    virtual ~IScoreManager() = default;

    // Records one result (already doubled when hasStrikeEffect), announces it and runs the end
    // check; a tie-break start or the level end with all their handlers happen inside.
    virtual void AddScore(IScoreSource& source, int32_t points, bool hasStrikeEffect) = 0;
    virtual std::vector<int32_t> GetScores(const IScoreSource& source) const = 0;
    virtual int32_t GetTotalScore(const IScoreSource& source) const = 0;
};

}  // namespace game
