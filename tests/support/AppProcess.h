#pragma once
// Runs the real woodenfish binary headless with a script in a fresh data folder
// and collects its exit code and output.
#include "RunCommand.h"
#include "TempFolder.h"

#include <fstream>
#include <string>

struct AppRun {
    int exitCode = -1;
    std::string output;   // stdout and stderr together
};

class AppProcess {
public:
    // A first run signs in and waits for the main screen; a later run finds the
    // account kept and goes straight to the bar and on to the main screen.
    static inline const std::string SignInScript = "wait 1\nclick LoginBtn\nwait 0.5\nclick SignInConfirmBtn\nwait 3\n";
    static inline const std::string ReopenScript = "wait 4\n";
    // For runs that read no pixels: a small frame keeps the binary's drawing cheap.
    static inline const std::string SmallFrame = "--size 90x195";

    const std::string& Folder() const { return folder_.Path(); }
    std::string DataDir() const { return folder_ / "data"; }

    std::string Write(const std::string& name, const std::string& text) const
    {
        std::string path = folder_ / name;
        std::ofstream(path) << text;
        return path;
    }

    AppRun RunScript(const std::string& script, const std::string& extraArgs = "") const
    {
        std::string file = Write("script.txt", script);
        return Run("--headless --data-dir " + DataDir() + " --script " + file + " " + extraArgs);
    }

    // A prefix runs before the binary in the same shell command (cd, env, a wrapper).
    static AppRun Run(const std::string& args, const std::string& prefix = "")
    {
        CommandResult run = RunCommand(prefix + " " + WOODENFISH_BINARY + " " + args);
        return {run.exitCode, run.output};
    }

private:
    TempFolder folder_;
};
