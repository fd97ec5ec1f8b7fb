#pragma once
// Drives the running app from a script, one command a line ("#" starts a
// comment), as a person would: press, click, drag, hold and scroll over
// objects by name, press keys, wait, print and check texts, take screenshots,
// quit. Pointer input goes the way the window's does (InputFeed). The whole
// script is checked before the first frame; an unknown command, a number out
// of range or a missing object stops the run with exit code 2 and names the
// line. A run driven by a script ends with it: with 0 when it runs out without
// "quit". After "stay" the app goes on undriven, as a person left it (a window
// rests between frames again), until it is closed.
#include <string>
#include <vector>

namespace engine {

class SceneObject;

struct ScriptCommand {
    int line = 0;
    std::string verb;
    std::string name;              // object name or path, key name, file
    std::string argument;          // the rest of the line (expect's text)
    double number = 0;             // wait's seconds, frames' count
    std::vector<double> numbers;   // drag's DX DY [SECONDS], scroll's DY, hold's SECONDS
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

    // The object a script means by NAME (ScriptTarget says how).
    static SceneObject* FindTarget(const std::string& name);

    // Seconds a drag takes when its line gives none.
    static constexpr double DragSeconds = 0.25;
};

} // namespace engine
