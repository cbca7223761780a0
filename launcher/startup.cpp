#include <windows.h>

// The entry point in place of the C runtime's: the program needs nothing of
// it, and without it the executable imports only what it calls.

// The command line less the program's own name, as WinMain conventionally
// gets it: the name may be quoted, and blanks after it are skipped.
static LPSTR ArgumentsOf(LPSTR line)
{
    if (*line == '"') {
        for (++line; *line && *line != '"'; ++line) {
        }
        if (*line)
            ++line;
    } else {
        for (; *line && *line != ' ' && *line != '\t'; ++line) {
        }
    }
    for (; *line == ' ' || *line == '\t'; ++line) {
    }
    return line;
}

// Plain cdecl, so that the linker finds it as _WinMainCRTStartup.
extern "C" [[noreturn]] void WinMainCRTStartup(void);

extern "C" void WinMainCRTStartup(void)
{
    STARTUPINFOA startup;
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;

    int result = WinMain(GetModuleHandleA(nullptr), nullptr, ArgumentsOf(GetCommandLineA()), show);
    ExitProcess(static_cast<UINT>(result));
}
