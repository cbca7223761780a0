/*
 * Replaces the five platform functions the launcher calls. Each one appends a single readable line
 * with its arguments to g_platform.calls and answers from the fields a test has set. ResetPlatform
 * must run before each case, because these globals and the program's two buffers live on across
 * all tests in the process.
 */
#include "fake_platform.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cd_path.h"
#include "launch_command.h"

static FakePlatform g_platform;
static const HFILE kHandle = 7;

FakePlatform &ResetPlatform()
{
    g_platform = FakePlatform();
    // The program relies on these buffers being zero, as they are at process start. Without this
    // reset, a previous case's path or command would remain.
    std::memset(g_cdPath, 0, sizeof g_cdPath);
    std::memset(g_launchCommand, 0, sizeof g_launchCommand);
    return g_platform;
}

std::string Visible(const std::string &bytes)
{
    std::string out;
    for (unsigned char c : bytes) {
        // Room for \x, two hex digits and the NUL.
        char hex[5];
        switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\0': out += "\\0"; break;
        default:
            // Printable ASCII stays as it is, while any other byte becomes an escape; byte 0xC9,
            // for example, becomes \xc9.
            if (c >= 0x20 && c < 0x7f) {
                out += static_cast<char>(c);
            } else {
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                out += hex;
            }
        }
    }
    return out;
}

// Lets a recorded _lread name the buffer it was given, so a test can see that the read went into
// g_cdPath.
static std::string BufferName(const void *p)
{
    if (p == g_cdPath)
        return "cdPath";
    if (p == g_launchCommand)
        return "launchCommand";
    return "other";
}

static std::string Hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

HFILE WINAPI _lopen(LPCSTR path, int mode)
{
    g_platform.calls.push_back("_lopen(\"" + Visible(path) + "\", " + Hex(mode) + ")");
    return g_platform.openFails ? HFILE_ERROR : kHandle;
}

UINT WINAPI _lread(HFILE file, LPVOID buffer, UINT count)
{
    g_platform.calls.push_back("_lread(" + std::to_string(file) + ", " + BufferName(buffer) +
                               ", " + std::to_string(count) + ")");
    if (g_platform.readFails)
        return static_cast<UINT>(HFILE_ERROR);
    // Copies at most count bytes. A longer file is cut at the window, and a shorter one leaves the
    // rest of the buffer as it was. Returns the number of bytes copied.
    size_t n = std::min<size_t>(count, g_platform.pathFile.size());
    std::memcpy(buffer, g_platform.pathFile.data(), n);
    return static_cast<UINT>(n);
}

HFILE WINAPI _lclose(HFILE file)
{
    g_platform.calls.push_back("_lclose(" + std::to_string(file) + ")");
    return 0;
}

UINT WINAPI WinExec(LPCSTR commandLine, UINT show)
{
    g_platform.calls.push_back("WinExec(\"" + Visible(commandLine) + "\", " +
                               std::to_string(show) + ")");
    return g_platform.winExecResult;
}

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    g_platform.calls.push_back("MessageBoxA(" + std::string(owner ? "owner" : "0") + ", \"" +
                               Visible(text) + "\", \"" + Visible(caption) + "\", " +
                               Hex(type) + ")");
    return 1; // IDOK
}
