#pragma once

#include <optional>
#include <string_view>

namespace game {

// How the simulated advertising network answers.
enum class SimulatedAdBehaviour {
    Fill,      // every load succeeds and every advertisement pays its reward
    NoFill,    // every load fails
    Fail,      // every show fails to display
    NoReward,  // advertisements close without a reward
    Random,    // each load and each show draws its outcome from the seeded random source
};

// The settings-store key of the behaviour's name; the command line's --ads overrides it.
inline constexpr const char* SIMULATED_ADS_SETTING_KEY = "simulated_ads";

// "fill", "nofill", "fail", "noreward", "random"; nothing for any other text.
std::optional<SimulatedAdBehaviour> ParseSimulatedAdBehaviour(std::string_view name);
// The names above, separated by ", ".
std::string_view SimulatedAdBehaviourNames();

// The command line's choice, registered by the application; empty: the settings store's.
struct SimulatedAdOptions {
    std::optional<SimulatedAdBehaviour> behaviour;
};

}  // namespace game
