#ifndef TESTS_UNIT_PLATFORM_WINDOWS_H
#define TESTS_UNIT_PLATFORM_WINDOWS_H

// The host build's stand-in for the platform header: only the names the
// program uses, with the platform's values. fake_platform.cpp defines the
// functions.

#include <cstdint>

#define WINAPI

typedef unsigned int UINT;
typedef int HFILE;
typedef char *LPSTR;
typedef const char *LPCSTR;
typedef void *LPVOID;
typedef struct HINSTANCE__ *HINSTANCE;
typedef struct HWND__ *HWND;

#define HFILE_ERROR ((HFILE)-1)
#define OF_READ 0x0000
#define OF_SHARE_DENY_WRITE 0x0020
#define SW_SHOW 5
#define MB_OK 0x0000

HFILE WINAPI _lopen(LPCSTR path, int mode);
UINT WINAPI _lread(HFILE file, LPVOID buffer, UINT count);
HFILE WINAPI _lclose(HFILE file);
UINT WINAPI WinExec(LPCSTR commandLine, UINT show);
int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);

#endif
