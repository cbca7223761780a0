#ifndef TESTS_ACCEPTANCE_PROGRAMS_REPORT_H
#define TESTS_ACCEPTANCE_PROGRAMS_REPORT_H

// The test programs' reports: plain key=value lines in a file that the test
// reads back. WriteFile is not buffered in the program, so a test can read
// the report while the program still runs.
#include <windows.h>

inline HANDLE OpenReport(const char *path)
{
    return CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

inline void ReportText(HANDLE report, const char *text)
{
    DWORD written;
    WriteFile(report, text, static_cast<DWORD>(lstrlenA(text)), &written, nullptr);
}

inline void ReportLine(HANDLE report, const char *key, const char *value)
{
    ReportText(report, key);
    ReportText(report, "=");
    ReportText(report, value);
    ReportText(report, "\n");
}

#endif
