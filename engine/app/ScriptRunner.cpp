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
#include <set>
#include <sstream>

namespace engine {
namespace {

// A pointer held down over several frames: a drag or a hold.
struct Gesture {
    bool active = false;
    Vector2 from;        // screen space
    Vector2 by;          // screen pixels moved by the end
    double started = 0;  // unscaled time
    double seconds = 0;
};

struct RunState {
    std::string source;
    std::vector<ScriptCommand> commands;
    size_t next = 0;
    bool waiting = false;
    double waitUntil = 0;   // unscaled time
    long framesLeft = 0;
    Gesture gesture;
    bool staying = false;   // "stay" ran: the app goes on undriven
};

RunState& State()
{
    static RunState state;
    static KeptReset reset;
    reset.Keep([] { State() = RunState{}; });
    return state;
}

std::string Trim(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return {};
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// A gesture's number (design pixels or seconds): whole text, finite, of a sane size.
bool ToNumber(const std::string& word, double& number)
{
    auto parsed = NumberText::Decimal(word, -1e6, 1e6);
    if (parsed)
        number = *parsed;
    return parsed.has_value();
}

Text* TextOf(SceneObject* object)
{
    if (!object)
        return nullptr;
    if (auto* text = object->GetComponent<Text>())
        return text;
    return object->GetComponentInChildren<Text>();
}

// How many numbers follow NAME: at least, at most, and how the line reads.
struct NumberRule {
    size_t least, most;
    const char* usage;
};

const std::map<std::string, NumberRule>& NumberRules()
{
    static const std::map<std::string, NumberRule> rules{
        {"drag", {2, 3, "\"drag\" needs NAME DX DY [SECONDS]"}},
        {"scroll", {1, 1, "\"scroll\" needs NAME DY"}},
        {"hold", {1, 1, "\"hold\" needs NAME SECONDS"}},
    };
    return rules;
}

// Commands whose first word is an object name.
bool TakesName(const std::string& verb)
{
    return verb == "press" || verb == "click" || verb == "print" || verb == "expect" || NumberRules().count(verb) > 0;
}

} // namespace

SceneObject* ScriptRunner::FindTarget(const std::string& name) { return ScriptTarget::Find(name); }

bool ScriptRunner::Load(const std::string& file, std::string& error)
{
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
    static const std::set<std::string> verbs{"wait", "frames", "press", "click", "drag", "scroll", "hold",
                                             "key", "print", "expect", "screenshot", "quit", "stay"};
    auto& state = State();
    state = RunState{};
    state.source = source;
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        std::string line = raw;
        if (auto hash = line.find('#'); hash != std::string::npos && line.find_first_not_of(" \t") == hash)
            line.clear();
        line = Trim(line);
        if (line.empty())
            continue;
        std::istringstream words(line);
        ScriptCommand command;
        command.line = lineNumber;
        words >> command.verb >> command.name;
        std::getline(words, command.argument);
        command.argument = Trim(command.argument);
        auto where = source + ":" + std::to_string(lineNumber) + ": ";
        if (!verbs.count(command.verb)) {
            error = where + "unknown command \"" + command.verb + "\"";
            return false;
        }
        bool needsName = command.verb != "quit" && command.verb != "stay";
        if (needsName && command.name.empty()) {
            error = where + "\"" + command.verb + "\" needs an argument";
            return false;
        }
        if (command.verb == "wait") {
            auto seconds = NumberText::Decimal(command.name, 0, MaxWaitSeconds);
            if (!seconds) {
                error = where + "\"wait\" needs a number of seconds from 0 to 3600, not \"" + command.name + "\"";
                return false;
            }
            command.number = *seconds;
        }
        if (command.verb == "frames") {
            auto frames = NumberText::Whole(command.name, 0, MaxFrames);
            if (!frames) {
                error = where + "\"frames\" needs a whole number from 0 to 1000000, not \"" + command.name + "\"";
                return false;
            }
            command.number = static_cast<double>(*frames);
        }
        if (auto rule = NumberRules().find(command.verb); rule != NumberRules().end()) {
            std::istringstream rest(command.argument);
            for (std::string word; rest >> word;) {
                double number = 0;
                if (!ToNumber(word, number)) {
                    error = where + rule->second.usage + ", not \"" + word + "\"";
                    return false;
                }
                command.numbers.push_back(number);
            }
            size_t count = command.numbers.size();
            bool counted = count >= rule->second.least && count <= rule->second.most;
            // Seconds (hold's only number, drag's third) cannot be negative.
            bool negativeTime = counted && (command.verb == "hold" || count == 3) && command.numbers.back() < 0;
            if (!counted || negativeTime) {
                error = where + rule->second.usage;
                return false;
            }
        }
        std::string base;
        int ordinal = 0;
        if (TakesName(command.verb) && ScriptTarget::SplitOrdinal(command.name, base, ordinal) && ordinal < 1) {
            error = where + "\"" + command.name + "\": matches count from #1";
            return false;
        }
        if (command.verb == "expect" && command.argument.empty() && raw.find(command.name) == std::string::npos) {
            error = where + "\"expect\" needs a name and a text";
            return false;
        }
        state.commands.push_back(command);
    }
    return true;
}

void ScriptRunner::Drive()
{
    Step();
    if (State().staying)
        Application::SetFrameDriver({});
    else if (Finished())
        Application::Quit(0);
}

bool ScriptRunner::Finished()
{
    auto& state = State();
    return state.next >= state.commands.size() && !state.waiting && !state.gesture.active;
}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& message, int exitCode)
{
    std::fprintf(stderr, "%s:%d: %s\n", State().source.c_str(), command.line, message.c_str());
    Application::Quit(exitCode);
    State().next = State().commands.size();
    State().waiting = false;
}

void ScriptRunner::StartGesture(const ScriptCommand& command, SceneObject& target)
{
    Gesture& gesture = State().gesture;
    gesture = Gesture{};
    gesture.active = true;
    gesture.from = ScriptTarget::CentreOf(target);
    gesture.started = Time::UnscaledTime();
    if (command.verb == "drag") {
        gesture.by = ScriptTarget::DesignToScreen(target, {float(command.numbers[0]), float(command.numbers[1])});
        gesture.seconds = command.numbers.size() > 2 ? command.numbers[2] : DragSeconds;
    } else {
        gesture.seconds = command.numbers[0];
    }
    InputFeed::PointerDown(gesture.from);
}

bool ScriptRunner::StepGesture()
{
    Gesture& gesture = State().gesture;
    if (!gesture.active)
        return false;
    double elapsed = Time::UnscaledTime() - gesture.started;
    // Time is measured from the press's frame; the first move comes a frame later.
    bool over = elapsed + 1e-6 >= gesture.seconds;
    float done = over ? 1.0f : float(elapsed / gesture.seconds);
    Vector2 at = gesture.from + gesture.by * done;
    if (!(gesture.by == Vector2{}))
        InputFeed::PointerMove(at);
    if (!over)
        return true;
    InputFeed::PointerUp(at);
    gesture.active = false;
    // The next command comes a frame after the release.
    State().waiting = true;
    State().framesLeft = 1;
    return true;
}

void ScriptRunner::Step()
{
    auto& state = State();
    if (StepGesture())
        return;
    if (state.waiting) {
        if (state.framesLeft > 0) {
            if (--state.framesLeft > 0)
                return;
        } else if (Time::UnscaledTime() + 1e-6 < state.waitUntil) {
            return;
        }
        state.waiting = false;
    }
    while (state.next < state.commands.size() && !Application::QuitRequested()) {
        const ScriptCommand& command = state.commands[state.next++];
        const std::string& verb = command.verb;
        if (verb == "wait") {
            state.waiting = true;
            state.framesLeft = 0;
            state.waitUntil = Time::UnscaledTime() + command.number;
            return;
        }
        if (verb == "frames") {
            if (command.number < 1)
                continue;
            state.waiting = true;
            state.framesLeft = static_cast<long>(command.number);
            return;
        }
        if (verb == "quit") {
            Application::Quit(0);
            return;
        }
        if (verb == "stay") {
            state.staying = true;
            return;
        }
        if (verb == "key") {
            Key key;
            char letter = 0;
            if (!Input::KeyNamed(command.name, key, letter))
                Fail(command, "unknown key \"" + command.name + "\"", 2);
            else
                InputFeed::KeyDown(key, letter);
            continue;
        }
        if (verb == "screenshot") {
            FrameSteps::Run(FrameStage::BeforeShowing);
            if (!Application::SaveScreenshot(command.name))
                Fail(command, "cannot write the screenshot " + command.name, 2);
            continue;
        }
        SceneObject* target = FindTarget(command.name);
        if (!target) {
            Fail(command, "no active object \"" + command.name + "\"", 2);
            return;
        }
        if (verb == "press" || verb == "click" || verb == "scroll") {
            Vector2 centre = ScriptTarget::CentreOf(*target);
            if (verb == "scroll") {
                InputFeed::Wheel(centre, {0, float(command.numbers[0])});
            } else {
                InputFeed::PointerDown(centre);
                InputFeed::PointerUp(centre);
            }
            // One pointer action per frame, as a person would.
            state.waiting = true;
            state.framesLeft = 1;
            return;
        }
        if (verb == "drag" || verb == "hold") {
            StartGesture(command, *target);
            return;
        }
        Text* text = TextOf(target);
        if (!text) {
            Fail(command, "\"" + command.name + "\" shows no text", 2);
            return;
        }
        if (verb == "print") {
            FrameSteps::Run(FrameStage::BeforeShowing);
            std::cout << text->GetText() << std::endl;
        } else if (verb == "expect" && text->GetText() != command.argument) {
            Fail(command, "expected \"" + command.name + "\" to show \"" + command.argument + "\" but it shows \"" +
                              text->GetText() + "\"", 1);
            return;
        }
    }
}

} // namespace engine
