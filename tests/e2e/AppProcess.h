#pragma once
// Runs the real woodenfish binary headless with a script in a fresh data folder
// and collects its exit code and output.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

struct AppRun {
    int exitCode = -1;
    std::string output;   // stdout and stderr together
};

class AppProcess {
public:
    AppProcess()
    {
        char pattern[] = "/tmp/woodenfish-e2e-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    ~AppProcess()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::string& Folder() const { return folder_; }
    std::string DataDir() const { return folder_ + "/data"; }

    std::string Write(const std::string& name, const std::string& text) const
    {
        std::string path = folder_ + "/" + name;
        std::ofstream(path) << text;
        return path;
    }

    AppRun RunScript(const std::string& script, const std::string& extraArgs = "") const
    {
        std::string file = Write("script.txt", script);
        return Run("--headless --data-dir " + DataDir() + " --script " + file + " " + extraArgs);
    }

    static AppRun Run(const std::string& args)
    {
        AppRun run;
        std::string command = std::string(WOODENFISH_BINARY) + " " + args + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return run;
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            run.output.append(buffer, n);
        int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

private:
    std::string folder_;
};
