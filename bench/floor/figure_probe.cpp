// Runs a program and measures it from the outside, the same way for the app
// and for the floor: the time from just before its start until it writes a
// line holding MARKER (stdout or stderr), then, after SETTLE more seconds, its
// resident memory, and its CPU time (utime + stime, every thread) over the
// next CPU_SECONDS as a share of one core. Then it is sent SIGTERM.
//
//   figure_probe MARKER [--settle S] [--cpu-seconds S] [--timeout S] [--log FILE] -- PROGRAM ARGS...
//
// Prints "marker_ms=… rss_kb=… cpu_share=…" on one line. Exit code 1 when the
// program could not be started, ended or timed out before the marker, or its
// /proc entries could not be read.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::string marker, logFile;
    double settle = 0, cpuSeconds = 0, timeout = 60;
    std::vector<char*> program;
};

int Fail(const std::string& why)
{
    std::fprintf(stderr, "figure_probe: %s\n", why.c_str());
    return 1;
}

// The program's output, read as it comes so that it never blocks on a full pipe.
class Output {
public:
    Output(int fd, const std::string& logFile) : fd_(fd)
    {
        if (!logFile.empty())
            log_.open(logFile, std::ios::binary);
    }

    // Reads until `deadline`, or until a line holding `marker` has arrived
    // (an empty marker: until the deadline). False when the pipe closed first.
    bool ReadUntil(Clock::time_point deadline, const std::string& marker, bool& found)
    {
        found = false;
        while (true) {
            if (!marker.empty() && Holds(marker)) {
                found = true;
                return true;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return true;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, int(left)) <= 0)
                continue;
            char buffer[4096];
            ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            log_.write(buffer, n);
            pending_.append(buffer, std::size_t(n));
        }
    }

private:
    // True when a whole line holding the marker has come; what came before is dropped.
    bool Holds(const std::string& marker)
    {
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            const bool holds = pending_.substr(0, end).find(marker) != std::string::npos;
            pending_.erase(0, end + 1);
            if (holds)
                return true;
        }
        return false;
    }

    int fd_;
    std::ofstream log_;
    std::string pending_;
};

long ResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// utime + stime in seconds, or a negative number when the entry cannot be read.
double CpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::size_t afterName = text.rfind(')');
    if (afterName == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(afterName + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    // Fields 3 onwards: utime and stime are the 14th and 15th.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14)
            utime = std::stoull(field);
        if (index == 15)
            stime = std::stoull(field);
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(50'000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

bool Parse(int argc, char** argv, Options& options)
{
    if (argc < 4)
        return false;
    options.marker = argv[1];
    int i = 2;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (i + 1 >= argc)
            return false;
        std::string name = argv[i];
        if (name == "--settle")
            options.settle = std::atof(argv[i + 1]);
        else if (name == "--cpu-seconds")
            options.cpuSeconds = std::atof(argv[i + 1]);
        else if (name == "--timeout")
            options.timeout = std::atof(argv[i + 1]);
        else if (name == "--log")
            options.logFile = argv[i + 1];
        else
            return false;
    }
    for (++i; i < argc; ++i)
        options.program.push_back(argv[i]);
    options.program.push_back(nullptr);
    return options.program.size() > 1 && !options.marker.empty();
}

Clock::time_point After(Clock::time_point from, double seconds)
{
    return from + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!Parse(argc, argv, options))
        return Fail("usage: figure_probe MARKER [--settle S] [--cpu-seconds S] [--timeout S] [--log FILE] -- PROGRAM ARGS...");
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return Fail("no pipe");
    const auto start = Clock::now();
    pid_t pid = fork();
    if (pid < 0)
        return Fail("cannot fork");
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        execv(options.program[0], options.program.data());
        std::fprintf(stderr, "cannot start %s: %s\n", options.program[0], std::strerror(errno));
        _exit(127);
    }
    close(pipeEnds[1]);
    Output output(pipeEnds[0], options.logFile);

    bool found = false;
    if (!output.ReadUntil(After(start, options.timeout), options.marker, found) || !found) {
        Stop(pid);
        return Fail(std::string(options.program[0]) + " never wrote \"" + options.marker + "\"" +
                    (options.logFile.empty() ? "" : " (its output: " + options.logFile + ")"));
    }
    const double markerMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    auto settled = After(Clock::now(), options.settle);
    bool alive = output.ReadUntil(settled, "", found);
    const long rssKb = alive ? ResidentKb(pid) : -1;
    double cpuShare = 0;
    if (alive && options.cpuSeconds > 0) {
        const double cpuBefore = CpuSeconds(pid);
        const auto wallBefore = Clock::now();
        alive = output.ReadUntil(After(wallBefore, options.cpuSeconds), "", found);
        const double cpuAfter = alive ? CpuSeconds(pid) : -1;
        const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
        alive = alive && cpuBefore >= 0 && cpuAfter >= 0;
        cpuShare = alive ? (cpuAfter - cpuBefore) / wall : 0;
    }
    Stop(pid);
    if (!alive || rssKb < 0)
        return Fail(std::string(options.program[0]) + " ended before it was measured");
    std::printf("marker_ms=%.2f rss_kb=%ld cpu_share=%.5f\n", markerMs, rssKb, cpuShare);
    return 0;
}
