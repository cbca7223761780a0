// Feeds arbitrary path files through the whole program on the stand-in
// platform, and holds every run to an oracle of its own: what the CD path
// must be, and what must be started or shown.
//
// Input: one control byte, then the path file's bytes. The control byte's
// bit 0 fails the open, bit 1 fails the read, and bits 2-4 pick WinExec's
// result.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cd_path.h"
#include "fake_platform.h"
#include "launch_command.h"

namespace {

const UINT kResults[] = {0, 2, 3, 11, 31, 32, 33, 0xffffffffu};

const char kMessageA[] =
    "Can not find the file 'CDPATH.TXT'. This file should contain nothing but the path to the "
    "games on the CD ROM drive. For example, 'D:\\GAMES\\'";
const char kMessageB[] =
    "Could not find the Quillbrook CD ROM. If the CD is inserted and you have changed your CD's "
    "drive letter, you must change the drive letter in the file 'CDPATH.TXT.'";

std::string Box(const char *text)
{
    return "MessageBoxA(0, \"" + Visible(text) + "\", \"Sorry:\", 0x0)";
}

// The first line of what one read of 160 bytes gives; a NUL ends it too.
std::string ExpectedPath(const std::string &file)
{
    std::string window = file.substr(0, 160);
    return window.substr(0, window.find_first_of(std::string("\r\n\0", 3)));
}

std::string ExpectedCommand(const std::string &path)
{
    bool blank = path.find_first_of(" \t") != std::string::npos;
    std::string program = path + "qbtrove";
    return (blank ? "\"" + program + "\"" : program) + " " + path;
}

void Fail(const char *what, const std::vector<std::string> &calls)
{
    std::fprintf(stderr, "oracle: %s\n", what);
    for (const std::string &call : calls)
        std::fprintf(stderr, "  %s\n", call.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    FakePlatform &platform = ResetPlatform();
    const uint8_t control = data[0];
    platform.openFails = control & 1;
    platform.readFails = control & 2;
    platform.winExecResult = kResults[(control >> 2) & 7];
    platform.pathFile.assign(reinterpret_cast<const char *>(data) + 1, size - 1);

    if (WinMain(nullptr, nullptr, const_cast<LPSTR>(""), 10) != 0)
        Fail("exit code is not 0", platform.calls);
    if (!std::memchr(g_cdPath, 0, sizeof g_cdPath) ||
        !std::memchr(g_launchCommand, 0, sizeof g_launchCommand))
        Fail("a buffer is not NUL-terminated", platform.calls);

    std::vector<std::string> expected = {"_lopen(\"cdpath.txt\", 0x20)"};
    std::string path;
    if (platform.openFails) {
        expected.push_back(Box(kMessageA));
    } else {
        expected.push_back("_lread(7, cdPath, 160)");
        expected.push_back("_lclose(7)");
        path = platform.readFails ? "" : ExpectedPath(platform.pathFile);
        std::string command = ExpectedCommand(path);
        if (command.size() > 199) {
            expected.push_back(Box(kMessageB));
        } else {
            expected.push_back("WinExec(\"" + Visible(command) + "\", 5)");
            if (platform.winExecResult < 32)
                expected.push_back(Box(kMessageB));
        }
    }
    if (std::string(g_cdPath) != path)
        Fail("wrong CD path", platform.calls);
    if (platform.calls != expected)
        Fail("wrong calls", platform.calls);
    return 0;
}
