#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cd_path.h"
#include "fake_platform.h"

namespace {

// One path file and the first line that must come out of it. The name also becomes the test's
// suffix.
struct ReadCase {
    const char *name;
    std::string pathFile;
    std::string cdPath;
};

void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

// This is exactly the read window. In CutAfter160 the "yyyy" past it never reaches the buffer, so
// the path is the 160 x's even though no line end was read.
const std::string k160(160, 'x');

const ReadCase kReadCases[] = {
    {"CrLf", "D:\\GAMES\\\r\n", "D:\\GAMES\\"},
    {"LoneLf", "D:\\GAMES\\\n", "D:\\GAMES\\"},
    {"LoneCr", "D:\\GAMES\\\r", "D:\\GAMES\\"},
    {"LfCr", "D:\\GAMES\\\n\r", "D:\\GAMES\\"},
    {"NoLineEnd20Bytes", "E:\\QUILLBROOK\\GAMES\\", "E:\\QUILLBROOK\\GAMES\\"},
    {"SecondLineNeverRead", "D:\\GAMES\\\r\nC:\\WINDOWS\\\r\n", "D:\\GAMES\\"},
    {"SecondLineWithoutEnd", "D:\\\nC:\\", "D:\\"},
    {"Empty", "", ""},
    {"StartsWithCr", "\r\nD:\\GAMES\\\r\n", ""},
    {"StartsWithLf", "\nD:\\GAMES\\", ""},
    {"BlanksAndTabsKept", " D:\\MY GAMES\\\t \r\n", " D:\\MY GAMES\\\t "},
    {"ByteOrderMarkKept", "\xEF\xBB\xBF" "D:\\GAMES\\\r\n", "\xEF\xBB\xBF" "D:\\GAMES\\"},
    {"HighAnsiBytesKept", "D:\\SPI\xC9LE\\\r\n", "D:\\SPI\xC9LE\\"},
    {"NulEndsPath", std::string("D:\\GA\0MES\\\r\n", 12), "D:\\GA"},
    {"Exactly160", k160, k160},
    {"LineEndAt160", k160 + "\r\n", k160},
    {"CutAfter160", k160 + "yyyy\r\n", k160},
    {"LineEndAt159", k160.substr(0, 159) + "\n" + "z", k160.substr(0, 159)},
};

class ReadCdPathTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadCdPathTest, TakesTheFirstLineOfTheReadWindow)
{
    const ReadCase &c = GetParam();
    FakePlatform &platform = ResetPlatform();
    platform.pathFile = c.pathFile;

    // Any open that succeeds returns 0, whatever the read gives.
    EXPECT_EQ(ReadCdPath(), 0);

    EXPECT_EQ(Visible(g_cdPath), Visible(c.cdPath));
    // The read writes at most 160 of the 200 bytes, so the last byte keeps the zero that
    // ResetPlatform put there.
    EXPECT_EQ(g_cdPath[CD_PATH_SIZE - 1], '\0');
    // 0x20 is OF_SHARE_DENY_WRITE combined with OF_READ's zero, and 7 is the handle the fake's
    // _lopen always returns.
    const std::vector<std::string> calls = {
        "_lopen(\"cdpath.txt\", 0x20)", "_lread(7, cdPath, 160)", "_lclose(7)"};
    EXPECT_EQ(platform.calls, calls);
}

INSTANTIATE_TEST_SUITE_P(PathFile, ReadCdPathTest, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(ReadCdPath, OpenFailureReadsNothingAndLeavesThePathEmpty)
{
    FakePlatform &platform = ResetPlatform();
    platform.pathFile = "D:\\GAMES\\\r\n";
    platform.openFails = true;

    EXPECT_EQ(ReadCdPath(), -1);

    EXPECT_EQ(Visible(g_cdPath), "");
    const std::vector<std::string> calls = {"_lopen(\"cdpath.txt\", 0x20)"};
    EXPECT_EQ(platform.calls, calls);
}

TEST(ReadCdPath, ReadFailureStillClosesAndCountsAsRead)
{
    FakePlatform &platform = ResetPlatform();
    platform.pathFile = "D:\\GAMES\\\r\n";
    platform.readFails = true;

    // The fake copies nothing on failure, so the zeroed buffer reads as an empty path. ReadCdPath
    // still returns 0 and closes the file.
    EXPECT_EQ(ReadCdPath(), 0);

    EXPECT_EQ(Visible(g_cdPath), "");
    const std::vector<std::string> calls = {
        "_lopen(\"cdpath.txt\", 0x20)", "_lread(7, cdPath, 160)", "_lclose(7)"};
    EXPECT_EQ(platform.calls, calls);
}

} // namespace
