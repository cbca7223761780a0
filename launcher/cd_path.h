#ifndef LAUNCHER_CD_PATH_H
#define LAUNCHER_CD_PATH_H

// The games' directory on the CD, as the first line of cdpath.txt gives it.
// Zero at process start; ReadCdPath is its only writer.
enum { CD_PATH_SIZE = 200, CD_PATH_READ_WINDOW = 160 };
extern char g_cdPath[CD_PATH_SIZE];

// Fills g_cdPath from cdpath.txt in the current directory.
// Returns -1 when the file cannot be opened, else 0.
int ReadCdPath(void);

#endif
