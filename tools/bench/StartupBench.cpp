// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Start-up of the program against other probes (the 12-control floor): the
// CPU time (user + system) from exec to the first painted frame,
// the wall-clock time to it and the peak resident memory, as medians of runs
// taken in turn, and the first probe's figures as ratios to each other's.
// The probes end the process at the first frame, so the CPU time is that of
// the start-up alone.
// Usage: startup_bench [RUNS] NAME=PROBE NAME=PROBE...   (default 21 runs)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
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
    std::string name;
    const char* probe;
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
    int first = 1;
    int runs = 21;
    if (argc > 1 && std::string_view(argv[1]).find('=') == std::string_view::npos)
        runs = std::atoi(argv[first++]);
    std::vector<Series> probes;
    for (int i = first; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        const std::size_t equals = arg.find('=');
        if (equals == std::string_view::npos)
            return 2;
        probes.push_back({std::string(arg.substr(0, equals)), argv[i] + equals + 1, {}, {}, {}});
    }
    if (probes.size() < 2 || runs < 1)
        return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Run run{};
    for (int i = 0; i < 2; ++i) // warm the caches
        for (const Series& series : probes)
            if (!Measure(series.probe, run))
                return 1;
    for (int i = 0; i < runs; ++i) {
        for (Series& series : probes) {
            if (!Measure(series.probe, run))
                return 1;
            series.Add(run);
        }
    }
    const auto line = [&probes](const char* what, auto field, const char* unit) {
        std::printf("%-28s", what);
        std::vector<double> medians;
        for (const Series& series : probes) {
            medians.push_back(static_cast<double>(Median(series.*field)));
            std::printf(" %s %.1f %s,", series.name.c_str(), medians.back(), unit);
        }
        for (std::size_t i = 1; i < probes.size(); ++i)
            std::printf(" %s/%s %.3f", probes[0].name.c_str(), probes[i].name.c_str(), medians[0] / medians[i]);
        std::printf("\n");
    };
    std::printf("runs: %d each, in turn, platform %s\n", runs, std::getenv("QT_QPA_PLATFORM"));
    line("CPU time to first frame:", &Series::cpuMs, "ms");
    line("wall time to first frame:", &Series::wallMs, "ms");
    line("peak memory:", &Series::peakKiB, "KiB");
}
