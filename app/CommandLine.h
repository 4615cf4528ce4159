#pragma once

#include "game/Core/DateTime.h"
#include "game/Monetization/SimulatedAdBehaviour.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    std::filesystem::path dataDir;    // empty: the default under the XDG data home
    std::filesystem::path assetsDir;  // empty: found beside the program
    uint64_t seed = 0;
    bool seedGiven = false;  // false: seeded from the clock
    bool headless = false;
    std::optional<int> frames;                      // stop after this many frames
    std::filesystem::path screenshot;               // empty: none
    std::filesystem::path screenshots;              // with --autoplay: a PNG per new screen; empty: none
    bool autoplay = false;                          // play whole levels through the pointer
    int levels = 1;                                 // with --autoplay: levels to play before exiting
    std::optional<game::SimulatedAdBehaviour> ads;  // empty: the settings store's choice
    std::optional<game::DateTime> now;              // local time the wall clock starts at; empty: the machine's
    bool help = false;
};

struct ParseResult {
    CommandLine options;
    std::string error;  // empty when the arguments were understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string HelpText();

}  // namespace app
