// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Brings the Wine prefix's desktop up before the window tests start on it in
// parallel, and keeps it up until they are done. Each of those tests talks to
// the desktop at once; without a desktop, each starts the desktop's process,
// and one that talks to a desktop whose process is still starting, or already
// ending once the test before it has gone, can wait for its answer for ever.
//
//   wine_desktop_ready --hold   starts the desktop and holds it open until the
//                               prefix's server ends (run in the background,
//                               with no output: the desktop's process keeps
//                               the output it was started with open)
//   wine_desktop_ready          waits until the desktop is held and answers
//
// The desktop draws on Wine's null display driver: the tests draw offscreen,
// and a desktop with no display to reach would end as soon as it starts.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr wchar_t kHeld[] = L"Local\\VelmoraWineDesktopHeld";
constexpr int kSeconds = 60;

// Asks the desktop (which starts its process where it is not running) every
// second until it answers; false after kSeconds.
bool DesktopAnswers()
{
    for (int attempt = 0; attempt < kSeconds; ++attempt) {
        DWORD_PTR answer = 0;
        if (SendMessageTimeoutW(GetDesktopWindow(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &answer))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--hold") == 0) {
        static constexpr wchar_t null[] = L"null";
        RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\Drivers", L"Graphics", REG_SZ, null, sizeof null);
        if (!DesktopAnswers())
            return 1;
        CreateEventW(nullptr, TRUE, TRUE, kHeld);
        Sleep(INFINITE);
    }
    // Only once the holder has started the desktop: asked first, this process
    // would start it, and the desktop would keep this one's output open.
    for (int attempt = 0; attempt < kSeconds * 10; ++attempt) {
        if (HANDLE held = OpenEventW(SYNCHRONIZE, FALSE, kHeld)) {
            CloseHandle(held);
            if (DesktopAnswers())
                return 0;
            break;
        }
        Sleep(100);
    }
    std::fprintf(stderr, "wine_desktop_ready: the Wine desktop is not up and answering after %d s\n", kSeconds);
    return 1;
}
