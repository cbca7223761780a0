// Stands in for the collection's program. It writes down how it was started,
// on what Windows version, and whether under WoW64, into the file that
// QBTROVE_REPORT names, becomes idle for input at once, as a real game would,
// then lingers, so that a test can see that the launcher ended without
// waiting for it. Its last line, "ended=yes", comes at its exit.
#include <windows.h>

#include "report.h"

static HANDLE g_report = INVALID_HANDLE_VALUE;

static void WriteLine(const char *key, const char *value)
{
    ReportLine(g_report, key, value);
}

static void WriteNumber(const char *key, unsigned long value)
{
    char text[16];
    wsprintfA(text, "%lu", value);
    WriteLine(key, text);
}

// The version the prefix is set to, as the system itself has it: GetVersion
// would say 6.2 for Windows 8.1 and 10 to a program without a manifest, and
// 4.0 for both Windows 95 and NT 4.0. Windows 11 is version 10.0 too, with
// a build number of 22000 or more.
static void WriteWindowsVersion()
{
    typedef LONG(WINAPI * RtlGetVersionFunction)(OSVERSIONINFOW *);
    auto rtlGetVersion = reinterpret_cast<RtlGetVersionFunction>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "RtlGetVersion")));
    OSVERSIONINFOW version;
    version.dwOSVersionInfoSize = sizeof version;
    if (!rtlGetVersion || rtlGetVersion(&version) != 0)
        return;
    char text[32];
    wsprintfA(text, "%lu.%lu", version.dwMajorVersion, version.dwMinorVersion);
    WriteLine("version", text);
    WriteNumber("build", version.dwBuildNumber);
    WriteLine("platform", version.dwPlatformId == VER_PLATFORM_WIN32_NT ? "nt" : "9x");
}

static UINT LingerMilliseconds()
{
    char text[16];
    if (!GetEnvironmentVariableA("QBTROVE_LINGER_MS", text, sizeof text))
        return 3000;
    UINT ms = 0;
    for (const char *p = text; *p >= '0' && *p <= '9'; ++p)
        ms = ms * 10 + (*p - '0');
    return ms;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show)
{
    char path[MAX_PATH];
    if (!GetEnvironmentVariableA("QBTROVE_REPORT", path, sizeof path))
        return 1;
    g_report = OpenReport(path);
    if (g_report == INVALID_HANDLE_VALUE)
        return 1;

    GetModuleFileNameA(0, path, sizeof path);
    WriteLine("module", path);
    GetCurrentDirectoryA(sizeof path, path);
    WriteLine("directory", path);
    WriteLine("commandline", GetCommandLineA());
    WriteLine("winmain", commandLine);
    WriteNumber("nshow", show);
    STARTUPINFOA startup;
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    WriteNumber("usershowwindow", (startup.dwFlags & STARTF_USESHOWWINDOW) ? 1 : 0);
    WriteNumber("showwindow", startup.wShowWindow);
    WriteWindowsVersion();
    BOOL wow64 = FALSE;
    IsWow64Process(GetCurrentProcess(), &wow64);
    WriteLine("wow64", wow64 ? "yes" : "no");

    // A hidden window and its message loop: what makes the process idle for
    // input, which is what the launcher's start waits for.
    HWND window = CreateWindowA("STATIC", "qbtrove stand-in", 0, 0, 0, 0, 0, 0, 0, instance, 0);
    SetTimer(window, 1, LingerMilliseconds(), 0);
    MSG message;
    while (GetMessageA(&message, 0, 0, 0) > 0) {
        if (message.message == WM_TIMER)
            break;
        DispatchMessageA(&message);
    }

    ReportLine(g_report, "ended", "yes");
    CloseHandle(g_report);
    return 0;
}
