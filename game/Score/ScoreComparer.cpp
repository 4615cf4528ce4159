/*
 * Ranks competitors by the totals the referee holds, giving either everyone who shares the lead or
 * one winner. The list of leaders shows whether a tie exists, while the winner search settles
 * equal totals by order.
 */
#include "game/Score/ScoreComparer.h"

#include "game/Competitor/Competitor.h"
#include "game/MatchContracts/IScoreManager.h"

#include <limits>

namespace game {

std::vector<IScoreSource*> ScoreComparer::GetTopScorers(Competitor* player, const std::vector<Competitor*>& ais) const {
    std::vector<IScoreSource*> candidates(ais.begin(), ais.end());
    candidates.push_back(player);
    return GetLeaders(candidates, 0);  // a total below 0 is never a top score
}

std::vector<IScoreSource*> ScoreComparer::GetLeaders(const std::vector<IScoreSource*>& candidates,
                                                     int32_t lowest) const {
    std::vector<IScoreSource*> leaders;
    // Starting at the lower bound lets a total equal to it join through the equality branch. With
    // bound 0, totals 12, 30, 30 give a list of one, then a replacement, then two leaders.
    int32_t highest = lowest;
    for (IScoreSource* candidate : candidates) {
        if (!candidate) continue;
        const int32_t total = _scoreManager->GetTotalScore(*candidate);
        if (total > highest) {
            leaders.assign(1, candidate);
            highest = total;
        } else if (total == highest) {
            leaders.push_back(candidate);
        }
    }
    return leaders;
}

Competitor* ScoreComparer::DetermineWinner(Competitor* player, const std::vector<Competitor*>& ais) const {
    Competitor* best = player;
    int32_t bestTotal = player ? _scoreManager->GetTotalScore(*player) : std::numeric_limits<int32_t>::min();
    for (Competitor* ai : ais) {
        if (!ai) continue;
        const int32_t total = _scoreManager->GetTotalScore(*ai);
        // The strict comparison keeps the earlier holder on equal totals, and the player is the
        // first holder. Without a player, the first opponent is taken whatever its total.
        if (!best || total > bestTotal) {
            best = ai;
            bestTotal = total;
        }
    }
    return best;
}

}  // namespace game
