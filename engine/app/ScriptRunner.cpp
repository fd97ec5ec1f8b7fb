/*
 * A script is parsed whole into a list of commands, each line checked by its verb's read function
 * from one table, and only then can it run. Drive calls Step for a frame: Step first advances a
 * gesture under way, then a wait, and runs further commands only when neither holds it, until one
 * ends the step. Commands reach the app through InputFeed, FrameSteps and Application. Everything
 * between frames sits in the single state behind State(), which Parse replaces, so one script runs
 * at a time.
 */
#include "engine/app/ScriptRunner.h"

#include "engine/app/Application.h"
#include "engine/app/InputFeed.h"
#include "engine/app/ScriptTarget.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StateResets.h"
#include "engine/platform/Input.h"
#include "engine/time/FrameSteps.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace engine {
namespace {

// A pointer held down over several frames: a drag or a hold.
struct Gesture {
    // Set by the press and cleared by the release; no command runs in between.
    bool active = false;
    Vector2 from;        // screen space
    Vector2 by;          // screen pixels moved by the end
    double started = 0;  // unscaled time
    double seconds = 0;
};

// What a run remembers between frames. A fresh one has no commands, no wait and no gesture, so it
// counts as finished.
struct RunState {
    std::string source;
    std::vector<ScriptCommand> commands;
    // Advanced before its command runs, so that Fail can move it to the end from inside a command.
    size_t next = 0;
    // While set, framesLeft above 0 means a wait by frames, and 0 a wait by the clock until
    // waitUntil.
    bool waiting = false;
    double waitUntil = 0;   // unscaled time
    long framesLeft = 0;
    Gesture gesture;
    bool staying = false;   // "stay" ran: the app goes on undriven
};

// The state is made on first use. Its reset assigns into the same object, so a reference to the
// state stays valid, but one to a command in its list does not.
RunState& State()
{
    static RunState state;
    static KeptReset reset;
    reset.Keep([] { State() = RunState{}; });
    return state;
}

std::string Trim(const std::string& text)
{
    // The carriage return is in the set so that a script with Windows line ends reads like any
    // other.
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return {};
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// A gesture's number (design pixels or seconds): whole text, finite, of a sane size.
bool ToNumber(const std::string& word, double& number)
{
    // A refused word leaves the caller's number as it was.
    auto parsed = NumberText::Decimal(word, -1e6, 1e6);
    if (parsed)
        number = *parsed;
    return parsed.has_value();
}

// The object's own Text wins over a child's, so a button can be named to read its label.
Text* TextOf(SceneObject* object)
{
    if (!object)
        return nullptr;
    if (auto* text = object->GetComponent<Text>())
        return text;
    return object->GetComponentInChildren<Text>();
}

// Asks for the exit code and moves next past the last command, so nothing further runs even if
// more frames come. No gesture needs ending here, as commands run only when none is active.
void Fail(const ScriptCommand& command, const std::string& message, int exitCode)
{
    std::fprintf(stderr, "%s:%d: %s\n", State().source.c_str(), command.line, message.c_str());
    Application::Quit(exitCode);
    State().next = State().commands.size();
    State().waiting = false;
}

// The next command comes `frames` frames later.
void WaitFrames(long frames)
{
    // Step counts down before it tests, so 1 means the very next step and 3 skips two steps and
    // goes on in the third. The count must be at least 1: with 0, Step would look at waitUntil
    // instead.
    State().waiting = true;
    State().framesLeft = frames;
}

// Presses, then moves and releases over the frames that follow.
void StartGesture(const ScriptCommand& command, SceneObject& target)
{
    Gesture& gesture = State().gesture;
    // Clearing also zeroes the move; a hold sets none, and StepGesture takes zero to mean that the
    // pointer stays put.
    gesture = Gesture{};
    gesture.active = true;
    // The start is fixed at the press, so an object that moves during the gesture is not followed.
    gesture.from = ScriptTarget::CentreOf(target);
    gesture.started = Time::UnscaledTime();
    if (command.verb == "drag") {
        // ReadNumbers has already made sure that a drag has two or three numbers and a hold
        // exactly one, so these indexes exist.
        gesture.by = ScriptTarget::DesignToScreen(target, {float(command.numbers[0]), float(command.numbers[1])});
        gesture.seconds = command.numbers.size() > 2 ? command.numbers[2] : ScriptRunner::DragSeconds;
    } else {
        gesture.seconds = command.numbers[0];
    }
    InputFeed::PointerDown(gesture.from);
}

// Advances a gesture under way; true while it still holds the frame.
bool StepGesture()
{
    Gesture& gesture = State().gesture;
    if (!gesture.active)
        return false;
    double elapsed = Time::UnscaledTime() - gesture.started;
    // Time is measured from the press's frame; the first move comes a frame later.
    bool over = elapsed + 1e-6 >= gesture.seconds;
    // A gesture of 0 seconds is already over here, so nothing is divided by zero. For a move of
    // 200 pixels in 0.25 s, 0.1 s after the press gives 0.4, which is 80 pixels from the start;
    // the last step uses exactly 1 and lands on the full distance.
    float done = over ? 1.0f : float(elapsed / gesture.seconds);
    Vector2 at = gesture.from + gesture.by * done;
    // A hold sends just its press and release, with no moves between.
    if (!(gesture.by == Vector2{}))
        InputFeed::PointerMove(at);
    if (!over)
        return true;
    InputFeed::PointerUp(at);
    gesture.active = false;
    // The next command comes a frame after the release.
    WaitFrames(1);
    // The frame of the release is held too, so no command acts in it.
    return true;
}

// How many numbers follow NAME: at least, at most, which one is seconds
// (never negative; -1: none), and how the line reads.
struct NumberRule {
    size_t least, most;
    // An index into the numbers, counted from 0: 2 for drag, 0 for hold.
    int secondsAt;
    const char* usage;
};

// Appends the rest of the line to command.numbers. On false, why holds the usage, with the
// offending word added when one is not a number.
bool ReadNumbers(ScriptCommand& command, const NumberRule& rule, std::string& why)
{
    std::istringstream rest(command.argument);
    for (std::string word; rest >> word;) {
        double number = 0;
        if (!ToNumber(word, number)) {
            why = std::string(rule.usage) + ", not \"" + word + "\"";
            return false;
        }
        command.numbers.push_back(number);
    }
    size_t count = command.numbers.size();
    bool counted = count >= rule.least && count <= rule.most;
    // The seconds are looked at only when given: "drag A 10 5" has two numbers, so index 2 is not
    // read.
    bool negativeTime = counted && rule.secondsAt >= 0 && count > size_t(rule.secondsAt) &&
                        command.numbers[size_t(rule.secondsAt)] < 0;
    if (!counted || negativeTime) {
        why = rule.usage;
        return false;
    }
    return true;
}

// What a step does after a command: goes on to the next one, or ends (a
// wait, a gesture, one pointer action a frame, the end of the run).
enum class Then { Next, EndStep };

// One verb of the script language: what its first word is, how the rest of
// its line is read (false with why not) and what it does when its frame comes.
struct Verb {
    // Step looks up an object for Target verbs alone; the others are run with a null target.
    enum Needs { Nothing, Argument, Target } needs;   // Target: the first word is an object's name
    bool (*read)(ScriptCommand& command, const std::string& line, std::string& why);
    Then (*run)(const ScriptCommand& command, SceneObject* target);
};

// Words left over after the name stay in the argument and are not looked at.
bool ReadNothingMore(ScriptCommand&, const std::string&, std::string&) { return true; }

// An object's name with a match number counts from #1.
bool NameCountsFromOne(const ScriptCommand& command, std::string& why)
{
    // SplitOrdinal lets 0 and below through, so "Item#0" is refused here, while a name without a
    // number passes. The caller must hand in an empty why, since the result is read from it.
    std::string base;
    int ordinal = 0;
    if (ScriptTarget::SplitOrdinal(command.name, base, ordinal) && ordinal < 1)
        why = "\"" + command.name + "\": matches count from #1";
    return why.empty();
}

// Serves press, click and scroll. A press and its release go out in the same frame, and the target
// is never null because Step fails a missing object first.
Then Tap(const ScriptCommand& command, SceneObject* target)
{
    Vector2 centre = ScriptTarget::CentreOf(*target);
    if (command.verb == "scroll") {
        InputFeed::Wheel(centre, {0, float(command.numbers[0])});
    } else {
        InputFeed::PointerDown(centre);
        InputFeed::PointerUp(centre);
    }
    // One pointer action per frame, as a person would.
    WaitFrames(1);
    return Then::EndStep;
}

// Needs no WaitFrames: the active gesture itself holds the coming steps until its release.
Then DragOrHold(const ScriptCommand& command, SceneObject* target)
{
    StartGesture(command, *target);
    return Then::EndStep;
}

// The text an object shows, for print and expect; null after a failure.
Text* ShownText(const ScriptCommand& command, SceneObject* target)
{
    Text* text = TextOf(target);
    if (!text)
        Fail(command, "\"" + command.name + "\" shows no text", 2);
    return text;
}

// The whole script language: a new verb needs an entry here and nothing in Parse or Step. Parse
// refuses words that are not in it, so Step can look verbs up without a check.
const std::map<std::string, Verb>& Verbs()
{
    static const std::map<std::string, Verb> verbs{
        {"wait",
         {Verb::Argument,
          [](ScriptCommand& command, const std::string&, std::string& why) {
              auto seconds = NumberText::Decimal(command.name, 0, ScriptRunner::MaxWaitSeconds);
              if (seconds)
                  command.number = *seconds;
              else
                  why = "\"wait\" needs a number of seconds from 0 to 3600, not \"" + command.name + "\"";
              return seconds.has_value();
          },
          [](const ScriptCommand& command, SceneObject*) {
              State().waiting = true;
              // Sends Step to the clock test. "wait 0" still ends this step, so the next command
              // comes in the following one.
              State().framesLeft = 0;
              State().waitUntil = Time::UnscaledTime() + command.number;
              return Then::EndStep;
          }}},
        {"frames",
         {Verb::Argument,
          [](ScriptCommand& command, const std::string&, std::string& why) {
              auto frames = NumberText::Whole(command.name, 0, ScriptRunner::MaxFrames);
              if (frames)
                  command.number = static_cast<double>(*frames);
              else
                  why = "\"frames\" needs a whole number from 0 to 1000000, not \"" + command.name + "\"";
              return frames.has_value();
          },
          [](const ScriptCommand& command, SceneObject*) {
              // "frames 0" goes straight on within the same step, unlike "wait 0".
              if (command.number < 1)
                  return Then::Next;
              WaitFrames(static_cast<long>(command.number));
              return Then::EndStep;
          }}},
        {"press", {Verb::Target, ReadNothingMore, Tap}},
        {"click", {Verb::Target, ReadNothingMore, Tap}},
        {"scroll",
         {Verb::Target,
          [](ScriptCommand& command, const std::string&, std::string& why) {
              // The -1 lets DY be negative, as it is a distance and not a time.
              return ReadNumbers(command, {1, 1, -1, "\"scroll\" needs NAME DY"}, why);
          },
          Tap}},
        {"drag",
         {Verb::Target,
          [](ScriptCommand& command, const std::string&, std::string& why) {
              return ReadNumbers(command, {2, 3, 2, "\"drag\" needs NAME DX DY [SECONDS]"}, why);
          },
          DragOrHold}},
        {"hold",
         {Verb::Target,
          [](ScriptCommand& command, const std::string&, std::string& why) {
              return ReadNumbers(command, {1, 1, 0, "\"hold\" needs NAME SECONDS"}, why);
          },
          DragOrHold}},
        {"key",
         {Verb::Argument, ReadNothingMore,
          [](const ScriptCommand& command, SceneObject*) {
              // Set by KeyNamed, and used only when that succeeds.
              Key key;
              char letter = 0;
              if (!Input::KeyNamed(command.name, key, letter))
                  Fail(command, "unknown key \"" + command.name + "\"", 2);
              else
                  InputFeed::KeyDown(key, letter);
              // After a failure this still ends the loop, since Fail has left no command to go on
              // to.
              return Then::Next;
          }}},
        {"print",
         {Verb::Target, ReadNothingMore,
          [](const ScriptCommand& command, SceneObject* target) {
              Text* text = ShownText(command, target);
              if (!text)
                  return Then::EndStep;
              // Runs the steps due before a picture is shown, so that what they change is already
              // in the text printed.
              FrameSteps::Run(FrameStage::BeforeShowing);
              // endl flushes, so a program reading the output gets the line at once.
              std::cout << text->GetText() << std::endl;
              return Then::Next;
          }}},
        {"expect",
         {Verb::Target,
          [](ScriptCommand& command, const std::string& line, std::string& why) {
              // Checked here as well as in Parse so that a bad match number is reported ahead of a
              // missing text.
              if (!NameCountsFromOne(command, why))
                  return false;
              if (command.argument.empty() && line.find(command.name) == std::string::npos)
                  why = "\"expect\" needs a name and a text";
              return why.empty();
          },
          [](const ScriptCommand& command, SceneObject* target) {
              Text* text = ShownText(command, target);
              if (!text)
                  return Then::EndStep;
              // The match is exact, letter case and inner spaces included. Parse has trimmed the
              // argument, so a text with blanks at either end does not match.
              if (text->GetText() == command.argument)
                  return Then::Next;
              // A wrong text asks for exit code 1, which sets it apart from the 2 of a command
              // that could not be carried out.
              Fail(command, "expected \"" + command.name + "\" to show \"" + command.argument + "\" but it shows \"" +
                                text->GetText() + "\"", 1);
              return Then::EndStep;
          }}},
        {"screenshot",
         {Verb::Argument, ReadNothingMore,
          [](const ScriptCommand& command, SceneObject*) {
              // As for print, the steps before showing run first, so the picture has their
              // changes. The file name is a single word, since Parse reads it up to the first
              // blank.
              FrameSteps::Run(FrameStage::BeforeShowing);
              if (!Application::SaveScreenshot(command.name))
                  Fail(command, "cannot write the screenshot " + command.name, 2);
              return Then::Next;
          }}},
        {"quit",
         {Verb::Nothing, ReadNothingMore,
          [](const ScriptCommand&, SceneObject*) {
              Application::Quit(0);
              return Then::EndStep;
          }}},
        {"stay",
         {Verb::Nothing, ReadNothingMore,
          [](const ScriptCommand&, SceneObject*) {
              State().staying = true;
              // Leaves the loop so that Drive sees the flag in this same frame; commands after
              // "stay" are not reached.
              return Then::EndStep;
          }}},
    };
    return verbs;
}

} // namespace

SceneObject* ScriptRunner::FindTarget(const std::string& name) { return ScriptTarget::Find(name); }

bool ScriptRunner::Load(const std::string& file, std::string& error)
{
    // Opening a folder can succeed on Linux and would then read as an empty script, so it is ruled
    // out first. With an error code the test does not throw, and a missing file falls through to
    // the open below.
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) {
        error = file + ": is a folder, not a script";
        return false;
    }
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot be opened";
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), file, error);
}

bool ScriptRunner::Parse(const std::string& text, const std::string& source, std::string& error)
{
    auto& state = State();
    // The old run is dropped even when the new text turns out wrong; on false, the commands before
    // the bad line remain in the state.
    state = RunState{};
    state.source = source;
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        std::string line = raw;
        // Only a "#" that comes first on its line makes a comment, so "press Item#2" keeps its
        // match number.
        if (auto hash = line.find('#'); hash != std::string::npos && line.find_first_not_of(" \t") == hash)
            line.clear();
        line = Trim(line);
        if (line.empty())
            continue;
        std::istringstream words(line);
        ScriptCommand command;
        command.line = lineNumber;
        // "expect Title Hello world" gives the verb "expect", the name "Title" and, as the rest of
        // the line, "Hello world". With no name the stream has failed and the argument stays
        // empty.
        words >> command.verb >> command.name;
        std::getline(words, command.argument);
        command.argument = Trim(command.argument);
        auto where = source + ":" + std::to_string(lineNumber) + ": ";
        auto verb = Verbs().find(command.verb);
        if (verb == Verbs().end()) {
            error = where + "unknown command \"" + command.verb + "\"";
            return false;
        }
        if (verb->second.needs != Verb::Nothing && command.name.empty()) {
            error = where + "\"" + command.verb + "\" needs an argument";
            return false;
        }
        std::string why;
        if (!verb->second.read(command, raw, why)) {
            error = where + why;
            return false;
        }
        // For other verbs the name is a key, a number or a file, where "#0" has no such meaning.
        if (verb->second.needs == Verb::Target && !NameCountsFromOne(command, why)) {
            error = where + why;
            return false;
        }
        state.commands.push_back(command);
    }
    return true;
}

void ScriptRunner::Drive()
{
    Step();
    // Tested before Finished, or a "stay" on the last line would count as the end of the script
    // and quit.
    if (State().staying)
        Application::SetFrameDriver({});
    else if (Finished())
        Application::Quit(0);
}

// The last command's wait counts too: a final "press" leaves one frame for the app to act on it,
// and a final "wait 2" lasts its two seconds.
bool ScriptRunner::Finished()
{
    auto& state = State();
    return state.next >= state.commands.size() && !state.waiting && !state.gesture.active;
}

void ScriptRunner::Step()
{
    auto& state = State();
    if (StepGesture())
        return;
    // The small allowance keeps rounding from costing one more frame when the clock lands on the
    // end of the wait.
    if (state.waiting) {
        if (state.framesLeft > 0) {
            if (--state.framesLeft > 0)
                return;
        } else if (Time::UnscaledTime() + 1e-6 < state.waitUntil) {
            return;
        }
        state.waiting = false;
    }
    // Commands that return Next share a frame. The quit request is asked for on each round, so
    // none runs after one.
    while (state.next < state.commands.size() && !Application::QuitRequested()) {
        const ScriptCommand& command = state.commands[state.next++];
        const Verb& verb = Verbs().at(command.verb);
        SceneObject* target = nullptr;
        // Looked up when its turn comes, not at parsing, so a script can name an object that an
        // earlier command brings up.
        if (verb.needs == Verb::Target && !(target = FindTarget(command.name))) {
            Fail(command, "no active object \"" + command.name + "\"", 2);
            return;
        }
        if (verb.run(command, target) == Then::EndStep)
            return;
    }
}

} // namespace engine
