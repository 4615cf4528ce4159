#include "game/Competitor/Competitor.h"

#include "game/MatchContracts/IScoreManager.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

#include <fmt/format.h>

#include <random>

namespace game {

namespace {

// Seeded from the system for each competitor, so that identities stay unique across runs
// whatever seed the game's own randomness uses.
std::string NewEntityName() {
    std::random_device device;
    const uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
    return engine::Random(seed).Guid();
}

}  // namespace

Competitor::Competitor() : _entityName(NewEntityName()) {}

void Competitor::CheckStrike(int32_t newScore) {
    if (hasStrikeEffect) return;
    if (newScore == 0 || newScore == 10) {
        lastScore = -1;
        return;
    }
    hasStrikeEffect = newScore == lastScore;
    lastScore = newScore;
}

void Competitor::ResetStrike() {
    lastScore = -1;
    hasStrikeEffect = false;
}

int32_t Competitor::ApplyStrikeBonus(int32_t points) {
    if (!hasStrikeEffect) return points;
    hasStrikeEffect = false;
    lastScore = -1;
    return points * 2;
}

void Competitor::AddScoreThrough(IScoreManager* scoreManager, int32_t points) {
    if (!scoreManager) {
        engine::Log::Warning(fmt::format("Result {0} of {1} dropped: no score manager", points, CompetitorName));
        return;
    }
    const bool doubled = hasStrikeEffect;
    const int32_t recorded = doubled ? ApplyStrikeBonus(points) : points;
    // The level end (and the player's ResetStrike in it) may run inside this call; the raw
    // result still seeds the next streak afterwards.
    scoreManager->AddScore(*this, recorded, doubled);
    CheckStrike(points);
}

std::vector<int32_t> Competitor::ScoresFrom(const IScoreManager* scoreManager) const {
    if (!scoreManager) return {};
    return scoreManager->GetScores(*this);
}

}  // namespace game
