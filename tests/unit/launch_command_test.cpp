/*
 * Puts each path straight into g_cdPath and checks what BuildLaunchCommand composes, or that it
 * returns null when the command would exceed 199 characters. The cases sit on both sides of that
 * limit, with and without quotes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cd_path.h"
#include "fake_platform.h"
#include "launch_command.h"

namespace {

struct CommandCase {
    const char *name;
    std::string cdPath;
    const char *command; // null: does not fit, nothing to start
};

void PrintTo(const CommandCase &c, std::ostream *os) { *os << c.name; }

// 95 characters: the longest path whose unquoted command fits in 199.
const std::string k95 = "D:\\" + std::string(91, 'G') + "\\";
// 95 characters with a blank: quoted, the command is 1 + 95 + 7 + 1 + 1 + 95 = 200 characters, one
// too many.
const std::string k95Blank = "D:\\" + std::string(45, 'G') + " " + std::string(45, 'G') + "\\";
// Cut to 93 characters and given its backslash again, this is 94 characters with the blank kept;
// its quoted command is 198 characters and fits.
const std::string k94Blank = k95Blank.substr(0, 93) + "\\";
// 96 characters: even unquoted, 96 + 8 + 96 = 200 does not fit.
const std::string k96 = "D:\\" + std::string(92, 'G') + "\\";
const std::string k160(160, 'G');

const std::string kCommand95 = k95 + "qbtrove " + k95;
const std::string kCommand94Blank = "\"" + k94Blank + "qbtrove\" " + k94Blank;

const CommandCase kCommandCases[] = {
    {"Example", "D:\\GAMES\\", "D:\\GAMES\\qbtrove D:\\GAMES\\"},
    {"NoTrailingBackslash", "D:\\GAMES", "D:\\GAMESqbtrove D:\\GAMES"},
    {"Empty", "", "qbtrove "},
    {"BlankQuotesProgramOnly", "D:\\MY GAMES\\", "\"D:\\MY GAMES\\qbtrove\" D:\\MY GAMES\\"},
    {"TabQuotesProgramOnly", "D:\\MY\tGAMES\\", "\"D:\\MY\tGAMES\\qbtrove\" D:\\MY\tGAMES\\"},
    {"TrailingBlank", "D:\\GAMES\\ ", "\"D:\\GAMES\\ qbtrove\" D:\\GAMES\\ "},
    {"RootOfDrive", "D:\\", "D:\\qbtrove D:\\"},
    {"Longest95Fits", k95, kCommand95.c_str()},
    {"Blank94FitsWithQuotes", k94Blank, kCommand94Blank.c_str()},
    {"Blank95TooLongWithQuotes", k95Blank, nullptr},
    {"Path96TooLong", k96, nullptr},
    {"Path160TooLong", k160, nullptr},
};

class BuildLaunchCommandTest : public testing::TestWithParam<CommandCase> {};

TEST_P(BuildLaunchCommandTest, ComposesProgramAndArgument)
{
    const CommandCase &c = GetParam();
    ResetPlatform();
    // No NUL is copied; the buffer zeroed by ResetPlatform ends the path.
    std::memcpy(g_cdPath, c.cdPath.data(), c.cdPath.size());

    const char *command = BuildLaunchCommand();

    if (c.command) {
        // ASSERT ends the case here, so a null result is never read as a string below.
        ASSERT_EQ(command, g_launchCommand);
        EXPECT_EQ(Visible(command), Visible(c.command));
        EXPECT_LE(std::strlen(command), size_t(LAUNCH_COMMAND_SIZE - 1));
    } else {
        EXPECT_EQ(command, nullptr);
    }
    // Whatever happened, the buffer ends within itself and the path is untouched.
    EXPECT_NE(std::memchr(g_launchCommand, '\0', LAUNCH_COMMAND_SIZE), nullptr);
    EXPECT_EQ(Visible(g_cdPath), Visible(c.cdPath));
}

INSTANTIATE_TEST_SUITE_P(LaunchCommand, BuildLaunchCommandTest,
                         testing::ValuesIn(kCommandCases),
                         [](const testing::TestParamInfo<CommandCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
