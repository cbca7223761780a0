#include <windows.h>

#include "cd_path.h"

char g_cdPath[CD_PATH_SIZE];

int ReadCdPath(void)
{
    // Denying writers keeps the file from changing under the single read.
    HFILE file = _lopen("cdpath.txt", OF_READ | OF_SHARE_DENY_WRITE);
    if (file == HFILE_ERROR)
        return -1;

    // One read of at most the window: the buffer stays NUL-terminated because
    // it is 40 bytes longer than anything read into it. A failed or short
    // read is taken as it comes.
    _lread(file, g_cdPath, CD_PATH_READ_WINDOW);
    _lclose(file);

    for (char *p = g_cdPath; *p; ++p) {
        if (*p == '\r' || *p == '\n') {
            *p = '\0';
            break;
        }
    }
    return 0;
}
