/*
 * Pins the command line parser through its return value: a list of arguments goes in, and an error
 * text with an options struct comes out. The accepted lists stop at a non-empty error before their
 * options are read, so a failed parse is not reported as a row of wrong fields. The refused lists
 * compare the whole message, which makes the wording of each error part of what is fixed here.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    ParseResult result = ParseCommandLine(
        {"--data-dir", "/tmp/d", "--assets-dir", "/tmp/a", "--seed", "42", "--headless", "--frames", "600"});
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.options.dataDir, "/tmp/d");
    EXPECT_EQ(result.options.assetsDir, "/tmp/a");
    EXPECT_EQ(result.options.seed, 42u);
    EXPECT_TRUE(result.options.seedGiven);
    EXPECT_TRUE(result.options.headless);
    EXPECT_EQ(result.options.frames, 600);

    ParseResult autoplay = ParseCommandLine({"--headless", "--autoplay", "--levels", "20", "--ads", "noreward"});
    ASSERT_EQ(autoplay.error, "");
    EXPECT_TRUE(autoplay.options.autoplay);
    EXPECT_EQ(autoplay.options.levels, 20);
    EXPECT_EQ(autoplay.options.ads, game::SimulatedAdBehaviour::NoReward);
    // The optional stays empty without --ads, so a caller can tell "not given" from a chosen
    // behaviour.
    EXPECT_FALSE(ParseCommandLine({}).options.ads) << "the settings store chooses";

    ParseResult series = ParseCommandLine({"--autoplay", "--screenshots", "/tmp/shots"});
    ASSERT_EQ(series.error, "");
    EXPECT_EQ(series.options.screenshots, "/tmp/shots");

    ParseResult now = ParseCommandLine({"--now", "2026-03-01T23:59:30"});
    ASSERT_EQ(now.error, "");
    ASSERT_TRUE(now.options.now);
    EXPECT_EQ(now.options.now->Ticks(), game::DateTime(2026, 3, 1, 23, 59, 30, game::DateTimeKind::Local).Ticks());
    // Equal ticks would not show which zone the time was read in, so the kind is compared as well.
    EXPECT_EQ(now.options.now->Kind(), game::DateTimeKind::Local);
    EXPECT_FALSE(ParseCommandLine({}).options.now) << "the machine's clock";
}

TEST(CommandLine, RejectsWhatItDoesNotUnderstand) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // An empty string counts as a missing value. The lower bounds differ: 0 passes for --frames
    // but is refused for --levels. For --now a bare date, a trailing Z and a day outside the
    // calendar such as 30 February all give the same message.
    for (const Case& c :
         {Case{{"--frames"}, "--frames needs a value"}, Case{{"--assets-dir"}, "--assets-dir needs a value"},
          Case{{"--data-dir", ""}, "--data-dir needs a value"}, Case{{"--seed", ""}, "--seed needs a value"},
          Case{{"--screenshot", "", "--frames", "1"}, "--screenshot needs a value"},
          Case{{"--frames", "-3"}, "--frames takes a whole number >= 0, not -3"},
          Case{{"--seed", "abc"}, "--seed takes a whole number, not abc"}, Case{{"--fly"}, "unknown option --fly"},
          Case{{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window; leave out --headless"},
          Case{{"--headless", "--autoplay", "--screenshots", "s"},
               "--screenshots needs --autoplay in the window; leave out --headless"},
          Case{{"--screenshots", "s"}, "--screenshots needs --autoplay in the window; leave out --headless"},
          Case{{"--headless", "--autoplay", "--levels", "0"}, "--levels takes a whole number >= 1, not 0"},
          Case{{"--ads", "sometimes"}, "--ads takes one of fill, nofill, fail, noreward, random, not sometimes"},
          Case{{"--now"}, "--now needs a value"},
          Case{{"--now", "2026-03-01"}, "--now takes a local time YYYY-MM-DDThh:mm:ss, not 2026-03-01"},
          Case{{"--now", "2026-03-01T10:00:00Z"},
               "--now takes a local time YYYY-MM-DDThh:mm:ss, not 2026-03-01T10:00:00Z"},
          Case{{"--now", "2026-02-30T10:00:00"},
               "--now takes a local time YYYY-MM-DDThh:mm:ss, not 2026-02-30T10:00:00"}}) {
        // The rows carry no trace of their own; a failing one is recognised by the two texts
        // printed.
        EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error);
    }
}

}  // namespace
}  // namespace app
