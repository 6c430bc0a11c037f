// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Runs a Windows command line as written, as a script or a package manager
// runs an Uninstall entry's command: started with CreateProcess and waited
// for. The line comes in the environment (COMMAND_LINE), not as arguments:
// NSIS's "/D=" and "_?=" take the rest of the line, spaces and all, unquoted,
// which no argument list that Wine quotes can pass. Exits with its status.
#include <windows.h>

#include <cstdio>
#include <vector>

int main()
{
    std::vector<wchar_t> line(32768);
    if (!GetEnvironmentVariableW(L"COMMAND_LINE", line.data(), static_cast<DWORD>(line.size()))) {
        std::fputs("run_command_line: no COMMAND_LINE in the environment\n", stderr);
        return 125;
    }
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process)) {
        std::fprintf(stderr, "run_command_line: the command could not be started (error %lu)\n", GetLastError());
        return 125;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 125;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
