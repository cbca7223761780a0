// Keeps a file open the way another program might, so that a test can see
// what the launcher does when it cannot have it. Usage:
//   holder FILE deny-all|write READYFILE STOPFILE
// deny-all opens FILE for reading and shares nothing; write opens it for
// writing and shares everything. READYFILE is made once FILE is held, and the
// holder lets go when STOPFILE exists (or after a minute).
#include <windows.h>

int main(int argc, char **argv)
{
    if (argc != 5)
        return 2;
    bool denyAll = lstrcmpA(argv[2], "deny-all") == 0;
    HANDLE file = CreateFileA(argv[1], denyAll ? GENERIC_READ : GENERIC_WRITE,
                              denyAll ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE, 0,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, 0);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    CloseHandle(CreateFileA(argv[3], GENERIC_WRITE, 0, 0, CREATE_ALWAYS, 0, 0));
    for (int waited = 0; waited < 60000; waited += 50) {
        if (GetFileAttributesA(argv[4]) != INVALID_FILE_ATTRIBUTES)
            break;
        Sleep(50);
    }
    CloseHandle(file);
    return 0;
}
