#ifndef TESTS_UNIT_FAKE_PLATFORM_H
#define TESTS_UNIT_FAKE_PLATFORM_H

#include <string>
#include <vector>

#include <windows.h>

// What the stand-in platform serves, and what it saw. Every call is recorded
// as one line, in order, with its arguments.
struct FakePlatform {
    std::string pathFile;        // the bytes of cdpath.txt
    bool openFails = false;      // _lopen gives HFILE_ERROR
    bool readFails = false;      // _lread gives HFILE_ERROR and copies nothing
    UINT winExecResult = 33;     // what WinExec returns
    std::vector<std::string> calls;
};

// Sets up the platform's answers and the process state of a fresh start:
// both of the program's buffers all zero.
FakePlatform &ResetPlatform();

// Shows control bytes as \r, \n, \t, \0 or \xHH, so a recorded call is
// readable in a failure message.
std::string Visible(const std::string &bytes);

#endif
