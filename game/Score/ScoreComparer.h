#pragma once

#include <cstdint>
#include <vector>

namespace game {

class Competitor;
class IScoreManager;
class IScoreSource;

// Compares the totals that one referee holds. The referee must outlive the comparer.
class ScoreComparer {
public:
    explicit ScoreComparer(const IScoreManager& scoreManager) : _scoreManager(&scoreManager) {}

    // The competitors sharing the highest total (0 or more), opponents in list order first, then
    // the player; a null player or opponent is skipped.
    std::vector<IScoreSource*> GetTopScorers(Competitor* player, const std::vector<Competitor*>& ais) const;
    // The highest total; among equal totals the player, and between equal opponents the earlier
    // one. Null only when there is no competitor at all.
    Competitor* DetermineWinner(Competitor* player, const std::vector<Competitor*>& ais) const;
    // The candidates sharing the highest total that is at least `lowest`, in list order; null
    // candidates are skipped.
    std::vector<IScoreSource*> GetLeaders(const std::vector<IScoreSource*>& candidates, int32_t lowest) const;

private:
    const IScoreManager* _scoreManager;
};

}  // namespace game
