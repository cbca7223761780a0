#ifndef LAUNCHER_LAUNCH_COMMAND_H
#define LAUNCHER_LAUNCH_COMMAND_H

enum { LAUNCH_COMMAND_SIZE = 200 };
extern char g_launchCommand[LAUNCH_COMMAND_SIZE];

// Composes "<cd path>qbtrove <cd path>" from g_cdPath into g_launchCommand.
// A path with a blank or a tab gets its program part quoted, so that the
// platform cannot run a prefix of it. Returns null when the command would not
// fit in the buffer; nothing is cut.
char *BuildLaunchCommand(void);

#endif
