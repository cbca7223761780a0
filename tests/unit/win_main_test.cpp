#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_platform.h"

namespace {

// 0x20 is OF_SHARE_DENY_WRITE, and 7 is the fake's handle.
const std::string kOpen = "_lopen(\"cdpath.txt\", 0x20)";
const std::string kRead = "_lread(7, cdPath, 160)";
const std::string kClose = "_lclose(7)";
// Owner 0 and type 0x0 are the null window and MB_OK that WinMain passes.
const std::string kMessageA =
    "MessageBoxA(0, \"Can not find the file 'CDPATH.TXT'. This file should contain nothing but "
    "the path to the games on the CD ROM drive. For example, 'D:\\GAMES\\'\", \"Sorry:\", 0x0)";
const std::string kMessageB =
    "MessageBoxA(0, \"Could not find the Quillbrook CD ROM. If the CD is inserted and you have "
    "changed your CD's drive letter, you must change the drive letter in the file "
    "'CDPATH.TXT.'\", \"Sorry:\", 0x0)";
// 5 is SW_SHOW, which is used whatever show value WinMain received.
const std::string kStartGames = "WinExec(\"D:\\GAMES\\qbtrove D:\\GAMES\\\", 5)";

// calls is the full expected sequence, so an extra or missing call fails the case just as a wrong
// one does.
struct RunCase {
    const char *name;
    std::string pathFile;
    bool openFails;
    bool readFails;
    UINT winExecResult;
    std::vector<std::string> calls;
};

void PrintTo(const RunCase &c, std::ostream *os) { *os << c.name; }

const std::string kGames = "D:\\GAMES\\\r\n";
// 96 characters with no blank: 96 + 8 + 96 = 200 exceeds the 199 that fit, so there is no WinExec
// at all, only the second message.
const std::string kTooLong = std::string(96, 'G') + "\r\n";

// Results of 32 and above count as started and show nothing, while 0, 2, 3, 11 and 31 each add the
// second message after the WinExec. A failed read or an empty file leaves the path empty, and the
// bare command "qbtrove " is still tried.
const RunCase kRunCases[] = {
    {"Started", kGames, false, false, 33, {kOpen, kRead, kClose, kStartGames}},
    {"StartedAtThreshold", kGames, false, false, 32, {kOpen, kRead, kClose, kStartGames}},
    {"StartedLargeHandle", kGames, false, false, 0x7fffffff, {kOpen, kRead, kClose, kStartGames}},
    {"NoPathFile", kGames, true, false, 33, {kOpen, kMessageA}},
    {"OutOfMemory", kGames, false, false, 0, {kOpen, kRead, kClose, kStartGames, kMessageB}},
    {"FileNotFound", kGames, false, false, 2, {kOpen, kRead, kClose, kStartGames, kMessageB}},
    {"PathNotFound", kGames, false, false, 3, {kOpen, kRead, kClose, kStartGames, kMessageB}},
    {"BadFormat", kGames, false, false, 11, {kOpen, kRead, kClose, kStartGames, kMessageB}},
    {"JustBelow32", kGames, false, false, 31, {kOpen, kRead, kClose, kStartGames, kMessageB}},
    // Taken as unsigned, a "negative" result is a large one, not a failure.
    {"HighBitIsUnsigned", kGames, false, false, 0xffffffffu, {kOpen, kRead, kClose, kStartGames}},
    {"ReadFailsStartsBareName",
     kGames, false, true, 2,
     {kOpen, kRead, kClose, "WinExec(\"qbtrove \", 5)", kMessageB}},
    {"EmptyFileStartsBareName", "", false, false, 2,
     {kOpen, kRead, kClose, "WinExec(\"qbtrove \", 5)", kMessageB}},
    {"CommandTooLongStartsNothing", kTooLong, false, false, 33, {kOpen, kRead, kClose, kMessageB}},
};

class WinMainTest : public testing::TestWithParam<RunCase> {};

TEST_P(WinMainTest, ReadsStartsAndReports)
{
    const RunCase &c = GetParam();
    FakePlatform &platform = ResetPlatform();
    platform.pathFile = c.pathFile;
    platform.openFails = c.openFails;
    platform.readFails = c.readFails;
    platform.winExecResult = c.winExecResult;

    // WinMain returns 0 on every path, failures included.
    EXPECT_EQ(WinMain(nullptr, nullptr, const_cast<LPSTR>(""), 10), 0);

    EXPECT_EQ(platform.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(CourseOfAction, WinMainTest, testing::ValuesIn(kRunCases),
                         [](const testing::TestParamInfo<RunCase> &info) {
                             return std::string(info.param.name);
                         });

struct ArgumentsCase {
    const char *name;
    HINSTANCE instance;
    HINSTANCE previous;
    const char *commandLine;
    int show;
};

void PrintTo(const ArgumentsCase &c, std::ostream *os) { *os << c.name; }

// Null handles, a null command line, a negative show value and a previous instance are all tried.
// WinMain's parameters are unnamed and unread, so each case gives the same four calls.
const ArgumentsCase kArgumentsCases[] = {
    {"Conventional", reinterpret_cast<HINSTANCE>(0x400000), nullptr, "", 10},
    {"Minimised", reinterpret_cast<HINSTANCE>(0x400000), nullptr, "", 7},
    {"Hidden", reinterpret_cast<HINSTANCE>(0x400000), nullptr, "", 0},
    {"OwnArguments", reinterpret_cast<HINSTANCE>(0x400000), nullptr, "E:\\OTHER\\ /x \"q\"", 1},
    {"NullEverything", nullptr, nullptr, nullptr, -1},
    {"PreviousInstance", reinterpret_cast<HINSTANCE>(0x400000),
     reinterpret_cast<HINSTANCE>(0x10000000), "cdpath.txt", 3},
};

class WinMainArgumentsTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(WinMainArgumentsTest, AreIgnored)
{
    const ArgumentsCase &c = GetParam();
    FakePlatform &platform = ResetPlatform();
    platform.pathFile = kGames;

    EXPECT_EQ(WinMain(c.instance, c.previous, const_cast<LPSTR>(c.commandLine), c.show), 0);

    const std::vector<std::string> calls = {kOpen, kRead, kClose, kStartGames};
    EXPECT_EQ(platform.calls, calls);
}

INSTANTIATE_TEST_SUITE_P(OwnStart, WinMainArgumentsTest, testing::ValuesIn(kArgumentsCases),
                         [](const testing::TestParamInfo<ArgumentsCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
