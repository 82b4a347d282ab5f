// Starts two programs in turn, many times, and prints for each the median wall time from fork
// to exit and the median peak resident size. Alternating (A B, then B A) spreads the machine's
// drift evenly over both.
//
//   launch_timer RUNS WARMUP PROGRAM_A PROGRAM_B
//
// Output, one line per program:
//   "<program> <median ms> <min ms> <max ms> <median peak KiB> <median CPU ms>"
// where CPU is user plus system time, steadier than wall time on a loaded machine.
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
    double milliseconds;
    long peakKib;
    double cpuMilliseconds;
};

double Milliseconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// One whole process: fork, exec without arguments, wait. Exits on any failure of the child.
Run RunOnce(const char* program) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        std::perror("wait4");
        std::exit(2);
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "launch_timer: %s did not exit cleanly (status %d)\n", program,
                     status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss,
            Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime)};
}

template <class T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RUNS WARMUP PROGRAM_A PROGRAM_B\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int warmup = std::atoi(argv[2]);
    if (runs < 1 || warmup < 0) {
        std::fprintf(stderr, "launch_timer: RUNS must be positive and WARMUP not negative\n");
        return 2;
    }
    const char* programs[2] = {argv[3], argv[4]};

    for (int i = 0; i < warmup; ++i) {
        RunOnce(programs[0]);
        RunOnce(programs[1]);
    }
    std::vector<Run> results[2];
    for (int i = 0; i < runs; ++i) {
        const int first = i % 2;
        results[first].push_back(RunOnce(programs[first]));
        results[1 - first].push_back(RunOnce(programs[1 - first]));
    }
    for (int p = 0; p < 2; ++p) {
        std::vector<double> times;
        std::vector<long> peaks;
        std::vector<double> cpu;
        for (const Run& run : results[p]) {
            times.push_back(run.milliseconds);
            peaks.push_back(run.peakKib);
            cpu.push_back(run.cpuMilliseconds);
        }
        std::printf("%s %.2f %.2f %.2f %ld %.2f\n", programs[p], Median(times),
                    *std::min_element(times.begin(), times.end()),
                    *std::max_element(times.begin(), times.end()), Median(peaks), Median(cpu));
    }
    return 0;
}
