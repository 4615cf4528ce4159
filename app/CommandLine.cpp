/*
 * Turns the program's arguments into a CommandLine, or into one error text, without touching the
 * disk or printing anything. A single left-to-right pass recognises one option at a time and pulls
 * in its value where it takes one; the first problem ends the pass. Rules that tie options
 * together are checked afterwards on the collected result. When the error is set, the options may
 * be half filled and must not be used, so the caller has to look at the error first.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace app {
namespace {

// Succeeds when the whole text is one number that fits T. from_chars accepts no leading space or
// plus sign and reports overflow, and for an unsigned T it refuses a minus sign too.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    // end is where reading stopped: "12x" gives 12 without an error but leaves end at the x, so
    // the comparison below refuses it.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Exactly "YYYY-MM-DDThh:mm:ss", a wall time of the machine's zone.
std::optional<game::DateTime> ParseLocalTime(const std::string& text) {
    constexpr size_t LENGTH = 19;
    // The length is tested first, so a shorter or longer text never reaches ParseIso, whatever
    // other forms that accepts.
    if (text.size() != LENGTH) return std::nullopt;
    std::optional<game::DateTime> parsed = game::DateTime::ParseIso(text);
    if (!parsed) return std::nullopt;
    // Keeps the ticks as they were read and marks them as local time; nothing is converted here.
    // GameApplication turns the value into UTC later.
    return game::DateTime(parsed->Ticks(), game::DateTimeKind::Local);
}

}  // namespace

std::string HelpText() {
    // BALLGAME_ASSETS_RELATIVE_DIR is joined to its neighbours at compile time, so it has to be
    // defined as a string literal.
    return "Usage: ballgame [options]\n"
           "\n"
           "  --data-dir DIR      folder for saves, settings and the log\n"
           "                      (default: $XDG_DATA_HOME/ballgame or ~/.local/share/ballgame)\n"
           "  --assets-dir DIR    folder of the game's data files\n"
           "                      (default: " BALLGAME_ASSETS_RELATIVE_DIR
           " from the program's folder)\n"
           "  --seed N            seed of the game's random source (default: from the clock)\n"
           "  --headless          run without a window, as fast as the CPU allows\n"
           "  --frames N          stop after N frames and exit 0\n"
           "  --screenshot FILE   write the last frame as a PNG (with --frames)\n"
           "  --screenshots DIR   with --autoplay: write a PNG of every new screen it reaches\n"
           "                      into DIR, numbered in order\n"
           "  --autoplay          play levels by itself through the pointer and print one line\n"
           "                      per level (in the window too)\n"
           "  --levels N          with --autoplay: levels to play, then exit 0 (default 1)\n"
           "  --ads MODE          how the simulated advertising network answers: fill (default),\n"
           "                      nofill (no load succeeds), fail (no show displays), noreward\n"
           "                      (no reward is paid) or random (each load and show draws)\n"
           "  --now YYYY-MM-DDThh:mm:ss\n"
           "                      local time the wall clock starts at and runs on from (the daily\n"
           "                      reward, the free tickets and the sessions read it)\n"
           "  --help              show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    CommandLine& options = result.options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Fetches the value that follows the current option. It moves i onto that value, so the
        // loop's own ++i then goes on to the next option; on failure it sets the error and the
        // caller breaks out of the loop.
        auto value = [&](std::string& out) {
            // An empty value (--data-dir "") would silently mean the default.
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                result.error = argument + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (argument == "--help" || argument == "-h") {
            // Parsing goes on after this, so "--help --bogus" still ends in an error.
            options.help = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--data-dir") {
            if (!value(text)) break;
            options.dataDir = text;
        } else if (argument == "--assets-dir") {
            if (!value(text)) break;
            options.assetsDir = text;
        } else if (argument == "--seed") {
            if (!value(text)) break;
            // The seed is unsigned, so "-1" is refused here.
            if (!ParseNumber(text, options.seed)) {
                result.error = "--seed takes a whole number, not " + text;
                break;
            }
            // Kept apart from the value because 0 is a seed one may ask for.
            options.seedGiven = true;
        } else if (argument == "--frames") {
            if (!value(text)) break;
            int frames = 0;
            // 0 is allowed: a headless run then steps no frame at all.
            if (!ParseNumber(text, frames) || frames < 0) {
                result.error = "--frames takes a whole number >= 0, not " + text;
                break;
            }
            options.frames = frames;
        } else if (argument == "--autoplay") {
            options.autoplay = true;
        } else if (argument == "--levels") {
            if (!value(text)) break;
            // The number is written straight into options.levels, so after "--levels 0" the field
            // holds 0, but the error is set as well.
            if (!ParseNumber(text, options.levels) || options.levels < 1) {
                result.error = "--levels takes a whole number >= 1, not " + text;
                break;
            }
        } else if (argument == "--ads") {
            if (!value(text)) break;
            options.ads = game::ParseSimulatedAdBehaviour(text);
            if (!options.ads) {
                result.error = "--ads takes one of " + std::string(game::SimulatedAdBehaviourNames()) + ", not " + text;
                break;
            }
        } else if (argument == "--screenshots") {
            if (!value(text)) break;
            options.screenshots = text;
        } else if (argument == "--now") {
            if (!value(text)) break;
            options.now = ParseLocalTime(text);
            if (!options.now) {
                result.error = "--now takes a local time YYYY-MM-DDThh:mm:ss, not " + text;
                break;
            }
        } else if (argument == "--screenshot") {
            if (!value(text)) break;
            options.screenshot = text;
        } else {
            result.error = "unknown option " + argument;
            break;
        }
    }
    // Checked after the loop so that the order of the options does not matter, and only without an
    // earlier error so that the first message is the one reported.
    if (result.error.empty() && !options.screenshot.empty() && options.headless) {
        result.error = "--screenshot needs a window; leave out --headless";
    }
    if (result.error.empty() && !options.screenshots.empty() && (options.headless || !options.autoplay)) {
        result.error = "--screenshots needs --autoplay in the window; leave out --headless";
    }
    return result;
}

}  // namespace app
