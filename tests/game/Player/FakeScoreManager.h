#pragma once

#include "game/MatchContracts/IScoreManager.h"
#include "game/MatchContracts/IScoreSource.h"

#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace game::test {

// A referee that records results per competitor and lets a test act inside a result (a
// tie-break start or the level end happen inside AddScore in the real match).
class FakeScoreManager final : public IScoreManager {
public:
    void AddScore(IScoreSource& source, int32_t points, bool) override {
        scores[source.EntityName()].push_back(points);
        if (onResult) onResult(source, points);
    }
    std::vector<int32_t> GetScores(const IScoreSource& source) const override {
        auto found = scores.find(source.EntityName());
        return found == scores.end() ? std::vector<int32_t>{} : found->second;
    }
    int32_t GetTotalScore(const IScoreSource& source) const override {
        const std::vector<int32_t> results = GetScores(source);
        return std::accumulate(results.begin(), results.end(), 0);
    }

    std::map<std::string, std::vector<int32_t>> scores;
    std::function<void(IScoreSource&, int32_t)> onResult;
};

}  // namespace game::test
