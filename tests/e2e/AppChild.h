#pragma once
// The real woodenfish binary as a child process, its stdout and stderr on one
// pipe, for tests that act while it runs: wait for a line it prints, then send
// it a signal and collect its exit code.
#include <csignal>
#include <cstdio>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

class AppChild {
public:
    explicit AppChild(const std::string& args)
    {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(pipeFds[1], STDOUT_FILENO);
            dup2(pipeFds[1], STDERR_FILENO);
            close(pipeFds[0]);
            close(pipeFds[1]);
            const std::string command = std::string("exec ") + WOODENFISH_BINARY + " " + args;
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeFds[1]);
        output_ = fdopen(pipeFds[0], "r");
    }
    AppChild(const AppChild&) = delete;
    AppChild& operator=(const AppChild&) = delete;
    ~AppChild()
    {
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            Wait();
        }
        if (output_)
            fclose(output_);
    }

    // Reads output until a whole line equal to `line`; false when the output ends first.
    bool ReadUntil(const std::string& line)
    {
        char buffer[4096];
        while (output_ && fgets(buffer, sizeof buffer, output_)) {
            text_ += buffer;
            std::string got = buffer;
            if (!got.empty() && got.back() == '\n')
                got.pop_back();
            if (got == line)
                return true;
        }
        return false;
    }
    void Signal(int signal) const { kill(pid_, signal); }
    // The exit code, or -1 when it did not exit normally; the rest of the output is read.
    int Wait()
    {
        ReadUntil("\x01 never printed");
        int status = 0;
        waited_ = true;
        if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_)
            return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& Output() const { return text_; }

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
    std::string text_;
    bool waited_ = false;
};
