// Finds every message box captioned "Sorry:", writes down what it shows and
// presses its OK button, as a user would. Usage:
//   watcher REPORT STOPFILE [show]
// It keeps watching until STOPFILE exists (or half an hour has passed), so it
// can be started before the program whose boxes it answers. With "show" it
// leaves each box open for a screenshot, drawn as the active window that a
// user sees: Wine's desktop on an X server with no window manager never
// draws its windows active, though the box is the foreground window.
#include <windows.h>

#include "report.h"

static HANDLE g_report;
static bool g_show;
static HWND g_shown;

static void WriteLine(const char *key, const char *value)
{
    ReportLine(g_report, key, value);
}

// Wine's box holds a button for every style and hides those not asked for:
// only the visible ones count.
static BOOL CALLBACK RecordButton(HWND child, LPARAM)
{
    char className[32];
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, "Button") == 0 && IsWindowVisible(child)) {
        char text[64];
        GetWindowTextA(child, text, sizeof text);
        WriteLine("button", text);
    }
    return TRUE;
}

static void Record(HWND box)
{
    char text[1024];
    ReportText(g_report, "box\n");
    GetWindowTextA(box, text, sizeof text);
    WriteLine("caption", text);
    // The box's text and icon controls have fixed ids in the dialog template.
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    WriteLine("text", text);
    EnumChildWindows(box, RecordButton, 0);
    HWND icon = GetDlgItem(box, 0x0440);
    BOOL hasIcon = icon && SendMessageA(icon, STM_GETICON, 0, 0) != 0;
    WriteLine("icon", hasIcon ? "yes" : "no");
    WriteLine("owner", GetWindow(box, GW_OWNER) ? "yes" : "no");
}

static BOOL CALLBACK Visit(HWND window, LPARAM)
{
    char caption[16];
    if (window == g_shown || !IsWindowVisible(window) ||
        !GetWindowTextA(window, caption, sizeof caption) || lstrcmpA(caption, "Sorry:") != 0)
        return TRUE;
    Sleep(200); // let the box finish laying itself out
    if (g_show) {
        // Drawn active before it is recorded: the record tells the
        // screenshot that the box is ready.
        SendMessageA(window, WM_NCACTIVATE, TRUE, 0);
        g_shown = window;
        Record(window);
        return TRUE;
    }
    Record(window);
    PostMessageA(window, WM_COMMAND, IDOK, 0);
    // Wait for it to go, so that no box is recorded twice.
    for (int waited = 0; IsWindow(window) && waited < 10000; waited += 20)
        Sleep(20);
    return TRUE;
}

int main(int argc, char **argv)
{
    if (argc != 3 && !(argc == 4 && lstrcmpA(argv[3], "show") == 0))
        return 2;
    g_show = argc == 4;
    g_report = OpenReport(argv[1]);
    if (g_report == INVALID_HANDLE_VALUE)
        return 1;
    for (int waited = 0; waited < 30 * 60000; waited += 50) {
        EnumWindows(Visit, 0);
        if (GetFileAttributesA(argv[2]) != INVALID_FILE_ATTRIBUTES)
            break;
        Sleep(50);
    }
    CloseHandle(g_report);
    return 0;
}
