/*
 * Translates between the text names of the simulated network's behaviours and their enum values.
 */
#include "game/Monetization/SimulatedAdBehaviour.h"

#include <array>
#include <utility>

namespace game {
namespace {

constexpr std::array<std::pair<std::string_view, SimulatedAdBehaviour>, 5> NAMES{{
    {"fill", SimulatedAdBehaviour::Fill},
    {"nofill", SimulatedAdBehaviour::NoFill},
    {"fail", SimulatedAdBehaviour::Fail},
    {"noreward", SimulatedAdBehaviour::NoReward},
    {"random", SimulatedAdBehaviour::Random},
}};

}  // namespace

// The comparison is exact and case-sensitive: "fill" is found, "Fill" gives nothing.
std::optional<SimulatedAdBehaviour> ParseSimulatedAdBehaviour(std::string_view name) {
    for (const auto& [text, behaviour] : NAMES) {
        if (text == name) return behaviour;
    }
    return std::nullopt;
}

// Written out separately from NAMES, so a new behaviour has to be added in both places.
std::string_view SimulatedAdBehaviourNames() { return "fill, nofill, fail, noreward, random"; }

}  // namespace game
