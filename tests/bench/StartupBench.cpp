// Start-up of the program against a floor: the whole-process time from exec
// to the first painted frame, and the peak resident memory, as medians of
// alternating runs. Usage: startup_bench SHEET_PROBE FLOOR_PROBE [RUNS]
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

// Each probe runs as a child process whose standard output is a pipe. Measure subtracts its own
// start time from the time the child prints and takes the peak memory from the child's exit
// record. main collects these figures per probe, alternating the two, and prints the medians and
// their ratios.
struct Run {
    double milliseconds;
    long peakKiB;
};

bool Measure(const char* probe, Run& run)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    // Taken before the fork, so process creation and exec count too. It must be the system clock,
    // the one FirstPaint prints, for the difference to mean anything.
    const auto start = std::chrono::system_clock::now().time_since_epoch();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        execl(probe, probe, static_cast<char*>(nullptr));
        // Reached only if execl fails; the non-zero status makes the parent reject the run.
        _exit(127);
    }
    // While the parent held this write end open, the read loop below would never see end of file.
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
    run.milliseconds = (painted - std::chrono::nanoseconds(start).count()) / 1e6;
    run.peakKiB = usage.ru_maxrss;
    return true;
}

template <typename T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    // With an even count this is the upper of the middle two: of 4 values, index 2, the third
    // smallest.
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    // The final 0 keeps a platform the caller has already set; the probes inherit the variable.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::vector<double> sheetMs, floorMs;
    std::vector<long> sheetKiB, floorKiB;
    Run run{};
    for (int i = 0; i < 2; ++i) // warm the caches
        if (!Measure(argv[1], run) || !Measure(argv[2], run))
            return 1;
    for (int i = 0; i < runs; ++i) {
        if (!Measure(argv[1], run))
            return 1;
        sheetMs.push_back(run.milliseconds);
        sheetKiB.push_back(run.peakKiB);
        if (!Measure(argv[2], run))
            return 1;
        floorMs.push_back(run.milliseconds);
        floorKiB.push_back(run.peakKiB);
    }
    const double sMs = Median(sheetMs), fMs = Median(floorMs);
    const long sKiB = Median(sheetKiB), fKiB = Median(floorKiB);
    std::printf("runs: %d each, platform %s\n", runs, std::getenv("QT_QPA_PLATFORM"));
    std::printf("time to first frame: sheet %.1f ms, floor %.1f ms, ratio %.2f\n", sMs, fMs, sMs / fMs);
    std::printf("peak memory:         sheet %ld KiB, floor %ld KiB, ratio %.2f\n", sKiB, fKiB,
                static_cast<double>(sKiB) / fKiB);
}
