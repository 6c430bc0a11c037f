// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Start-up of the program against a floor: the CPU time (user + system)
// from exec to the first painted frame, the wall-clock time to it and the
// peak resident memory, as medians of alternating runs. The probes end the
// process at the first frame, so the CPU time is that of the start-up alone.
// Usage: startup_bench SHEET_PROBE FLOOR_PROBE [RUNS]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
    double cpuMs;
    double wallMs;
    long peakKiB;
};

double Milliseconds(const timeval& t)
{
    return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}

bool Measure(const char* probe, Run& run)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    const auto start = std::chrono::system_clock::now().time_since_epoch();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        if (const int null = open("/dev/null", O_WRONLY); null >= 0) // Qt's warnings
            dup2(null, STDERR_FILENO);
        execl(probe, probe, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string out;
    char buffer[64];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty())
        return false;
    const long long painted = std::atoll(out.c_str());
    run.wallMs = (painted - std::chrono::nanoseconds(start).count()) / 1e6;
    run.cpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    run.peakKiB = usage.ru_maxrss;
    return true;
}

template <typename T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Series {
    std::vector<double> cpuMs, wallMs;
    std::vector<long> peakKiB;

    void Add(const Run& run)
    {
        cpuMs.push_back(run.cpuMs);
        wallMs.push_back(run.wallMs);
        peakKiB.push_back(run.peakKiB);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Series sheet, floor;
    Run run{};
    for (int i = 0; i < 2; ++i) // warm the caches
        if (!Measure(argv[1], run) || !Measure(argv[2], run))
            return 1;
    for (int i = 0; i < runs; ++i) {
        if (!Measure(argv[1], run))
            return 1;
        sheet.Add(run);
        if (!Measure(argv[2], run))
            return 1;
        floor.Add(run);
    }
    const auto line = [](const char* what, double s, double f, const char* unit) {
        std::printf("%-30s sheet %8.1f %s, floor %8.1f %s, ratio %.3f\n", what, s, unit, f, unit, s / f);
    };
    std::printf("runs: %d each, alternating, platform %s\n", runs, std::getenv("QT_QPA_PLATFORM"));
    line("CPU time to first frame:", Median(sheet.cpuMs), Median(floor.cpuMs), "ms ");
    line("wall time to first frame:", Median(sheet.wallMs), Median(floor.wallMs), "ms ");
    line("peak memory:", Median(sheet.peakKiB), Median(floor.peakKiB), "KiB");
}
