#include <windows.h>

#include "cd_path.h"
#include "launch_command.h"

static const char kCaption[] = "Sorry:";
static const char kNoPathFile[] =
    "Can not find the file 'CDPATH.TXT'. This file should contain nothing but the path to the "
    "games on the CD ROM drive. For example, 'D:\\GAMES\\'";
static const char kNoStart[] =
    "Could not find the Quillbrook CD ROM. If the CD is inserted and you have changed your CD's "
    "drive letter, you must change the drive letter in the file 'CDPATH.TXT.'";

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (ReadCdPath() == -1) {
        MessageBoxA(nullptr, kNoPathFile, kCaption, MB_OK);
        return 0;
    }

    // A command too long for its buffer means the path file is wrong, which
    // is what the second message tells the user to fix.
    const char *command = BuildLaunchCommand();
    if (!command || WinExec(command, SW_SHOW) < 32)
        MessageBoxA(nullptr, kNoStart, kCaption, MB_OK);
    return 0;
}
