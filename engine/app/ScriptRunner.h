#pragma once
// Drives the running app from a script, one command a line ("#" starts a
// comment), as a person would: press and click objects by name, press keys,
// wait, print and check texts, take screenshots, quit. The whole script is
// checked before the first frame; an unknown command, a number out of range or
// a missing object stops the run with exit code 2 and names the line. A run
// driven by a script ends with it: with 0 when it runs out without "quit".
#include <string>
#include <vector>

namespace engine {

class SceneObject;

struct ScriptCommand {
    int line = 0;
    std::string verb;
    std::string name;      // object name or path, key name, file
    std::string argument;  // the rest of the line (expect's text)
    double number = 0;     // wait's seconds, frames' count
};

class ScriptRunner {
public:
    static constexpr double MaxWaitSeconds = 3600; // one wait, in unscaled seconds
    static constexpr long long MaxFrames = 1000000; // one "frames" command

    // Reads and checks a script; false with a message naming the line.
    static bool Load(const std::string& file, std::string& error);
    static bool Parse(const std::string& text, const std::string& source, std::string& error);
    // Runs the commands that are due before this frame.
    static void Step();
    // The frame driver of a scripted run: Step, and the end of the script ends the run.
    static void Drive();
    static bool Finished();

    // The object a script means by NAME: a path with "/" from a root (or below
    // any object), else the first active object of that name, searching the
    // top-most canvas and its last children first.
    static SceneObject* FindTarget(const std::string& name);

private:
    static void Fail(const ScriptCommand& command, const std::string& message, int exitCode);
};

} // namespace engine
