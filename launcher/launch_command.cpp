#include "launch_command.h"

#include "cd_path.h"

char g_launchCommand[LAUNCH_COMMAND_SIZE];

// Copies text to out, stopping short of end. Returns where the copy ends,
// or null when text and its terminating NUL do not fit.
static char *Append(char *out, const char *end, const char *text)
{
    for (; *text; ++text) {
        if (out == end - 1)
            return nullptr;
        *out++ = *text;
    }
    *out = '\0';
    return out;
}

static int HasBlank(const char *text)
{
    for (; *text; ++text) {
        if (*text == ' ' || *text == '\t')
            return 1;
    }
    return 0;
}

char *BuildLaunchCommand(void)
{
    // The argument stays unquoted: a quote right after its trailing backslash
    // would read as an escaped quote to the started program.
    const char *quote = HasBlank(g_cdPath) ? "\"" : "";
    const char *pieces[] = {quote, g_cdPath, "qbtrove", quote, " ", g_cdPath};

    const char *end = g_launchCommand + LAUNCH_COMMAND_SIZE;
    char *out = g_launchCommand;
    for (const char *piece : pieces) {
        out = Append(out, end, piece);
        if (!out)
            return nullptr;
    }
    return g_launchCommand;
}
