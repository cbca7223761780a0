// The floor for the benchmark: the launcher's imports, and nothing done but
// the one WinExec of the launcher's command. No C runtime, like the launcher.
#include <windows.h>

// Keeps every import of the launcher, so that both load the same DLLs and
// bind the same functions.
void *volatile g_imports[] = {
    reinterpret_cast<void *>(&_lopen),          reinterpret_cast<void *>(&_lread),
    reinterpret_cast<void *>(&_lclose),         reinterpret_cast<void *>(&MessageBoxA),
    reinterpret_cast<void *>(&GetCommandLineA), reinterpret_cast<void *>(&GetModuleHandleA),
    reinterpret_cast<void *>(&GetStartupInfoA),
};

extern "C" [[noreturn]] void WinMainCRTStartup(void);

extern "C" void WinMainCRTStartup(void)
{
    WinExec("D:\\GAMES\\qbtrove D:\\GAMES\\", SW_SHOW);
    ExitProcess(0);
}
