#pragma once
// Runs the real woodenfish binary headless with a script in a fresh data folder
// and collects its exit code and output.
#include "RunCommand.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
        CommandResult run = RunCommand(std::string(WOODENFISH_BINARY) + " " + args);
        return {run.exitCode, run.output};
    }

private:
    std::string folder_;
};
