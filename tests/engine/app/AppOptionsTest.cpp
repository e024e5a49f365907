/*
 * Feeds argument lists to AppOptions::parse and checks the options and error text that come back.
 * A parse result pairs an options value with an error string, and ok() tells whether the command
 * line was accepted. The cases cover the defaults, a full command line and a table of refused
 * ones.
 */
#include "engine/app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::app::AppOptions;

namespace {

TEST(AppOptionsTest, DefaultsArePortraitWithTheDefaultFolders) {
    auto parsed = AppOptions::parse(std::vector<std::string>{});
    ASSERT_TRUE(parsed.ok());
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_FALSE(parsed.options.runForSeconds);
    EXPECT_EQ(parsed.options.width, 640);
    EXPECT_EQ(parsed.options.height, 960);
    EXPECT_TRUE(parsed.options.appDir.empty());
    EXPECT_TRUE(parsed.options.storageDir.empty());
    EXPECT_FALSE(parsed.options.traceTimes);
}

TEST(AppOptionsTest, EveryOptionInBothSpellings) {
    // The two spellings are mixed on one line: --run-for, --app-dir and --width take the next
    // argument, while --screenshot, --storage-dir and --height take the text after '='.
    auto parsed = AppOptions::parse({"--headless", "--run-for", "0.5", "--screenshot=out.png", "--app-dir", "a",
                                     "--storage-dir=s", "--width", "320", "--height=480", "--trace-times"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const AppOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.runForSeconds, 0.5);
    EXPECT_EQ(o.screenshotPath, "out.png");
    EXPECT_EQ(o.appDir, "a");
    EXPECT_EQ(o.storageDir, "s");
    EXPECT_EQ(o.width, 320);
    EXPECT_EQ(o.height, 480);
    EXPECT_TRUE(o.traceTimes);
    EXPECT_TRUE(AppOptions::parse({"--help"}).helpRequested);
}

TEST(AppOptionsTest, BadCommandLinesAreRefusedWithTheReason) {
    // Each message is a fragment that must occur in the error, so the rest of the wording may
    // change. Plain switches refuse a value, numbers must be read to their end ("12px" fails), and
    // "nan" needs its own care because every ordered comparison with it is false. In the last two
    // rows, a following option counts as a missing value and is not swallowed as a file or folder
    // name.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--fullscreen"}, "unknown option: --fullscreen"},
        {{"game.swf"}, "unknown option: game.swf"},
        {{"--headless=yes"}, "unknown option: --headless=yes"},
        {{"--trace-times=1"}, "unknown option: --trace-times=1"},
        {{"--run-for"}, "--run-for needs"},
        {{"--run-for", "-1"}, "--run-for needs"},
        {{"--run-for", "soon"}, "--run-for needs"},
        {{"--run-for", "nan"}, "--run-for needs"},
        {{"--width", "0"}, "--width needs"},
        {{"--width", "12px"}, "--width needs"},
        {{"--height", "99999"}, "--height needs"},
        {{"--screenshot="}, "--screenshot needs"},
        {{"--storage-dir"}, "--storage-dir needs"},
        {{"--screenshot", "--headless"}, "--screenshot needs a file name"},
        {{"--app-dir", "--storage-dir", "/tmp"}, "--app-dir needs a folder"},
    };
    for (const auto& [args, message] : cases) {
        auto parsed = AppOptions::parse(args);
        EXPECT_FALSE(parsed.ok()) << args.front();
        EXPECT_NE(parsed.error.find(message), std::string::npos) << parsed.error;
    }
}

}  // namespace
