#include "engine/app/ScriptRunner.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace engine {
namespace {

struct RunState {
    std::string source;
    std::vector<ScriptCommand> commands;
    size_t next = 0;
    bool waiting = false;
    double waitUntil = 0;   // unscaled time
    long framesLeft = 0;
};

RunState& State()
{
    static RunState state;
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

// Top-most first: canvases from the highest sort order, children from the last.
SceneObject* FindTopMost(SceneObject& object, const std::string& name)
{
    if (!object.ActiveSelf())
        return nullptr;
    for (size_t i = object.ChildCount(); i-- > 0;)
        if (auto* found = FindTopMost(*object.Child(i), name))
            return found;
    return object.Name() == name ? &object : nullptr;
}

Text* TextOf(SceneObject* object)
{
    if (!object)
        return nullptr;
    if (auto* text = object->GetComponent<Text>())
        return text;
    return object->GetComponentInChildren<Text>();
}

Vector2 CentreOf(SceneObject& object)
{
    if (UIRect* rect = object.Rect()) {
        Vector2 corners[4];
        rect->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    Vector3 p = object.WorldPosition();
    return {p.x, p.y};
}

} // namespace

SceneObject* ScriptRunner::FindTarget(const std::string& name)
{
    if (name.find('/') != std::string::npos) {
        if (auto* found = Scene::Find(name))
            return found;
        // A path below some object: find its first step by name, then walk.
        std::string first = name.substr(0, name.find('/'));
        std::string rest = name.substr(name.find('/') + 1);
        if (auto* start = FindTarget(first))
            return start->Find(rest);
        return nullptr;
    }
    auto canvases = CanvasWalk::RootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (auto* found = FindTopMost(*(*it)->Owner(), name))
            return found;
    return Scene::FindByName(name, true);
}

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
    static const std::set<std::string> verbs{"wait", "frames", "press", "click", "key", "print",
                                             "expect", "screenshot", "quit"};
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
        bool needsName = command.verb != "quit";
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
    if (Finished())
        Application::Quit(0);
}

bool ScriptRunner::Finished()
{
    auto& state = State();
    return state.next >= state.commands.size() && !state.waiting;
}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& message, int exitCode)
{
    std::fprintf(stderr, "%s:%d: %s\n", State().source.c_str(), command.line, message.c_str());
    Application::Quit(exitCode);
    State().next = State().commands.size();
    State().waiting = false;
}

void ScriptRunner::Step()
{
    auto& state = State();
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
        if (verb == "key") {
            if (!Input::PressKeyNamed(command.name))
                Fail(command, "unknown key \"" + command.name + "\"", 2);
            continue;
        }
        if (verb == "screenshot") {
            if (!Application::SaveScreenshot(command.name))
                Fail(command, "cannot write the screenshot " + command.name, 2);
            continue;
        }
        SceneObject* target = FindTarget(command.name);
        if (!target) {
            Fail(command, "no active object \"" + command.name + "\"", 2);
            return;
        }
        if (verb == "press" || verb == "click") {
            Vector2 centre = CentreOf(*target);
            PointerEvents::PointerDown(centre);
            PointerEvents::PointerUp(centre);
            // One pointer action per frame, as a person would.
            state.waiting = true;
            state.framesLeft = 1;
            return;
        }
        Text* text = TextOf(target);
        if (!text) {
            Fail(command, "\"" + command.name + "\" shows no text", 2);
            return;
        }
        if (verb == "print") {
            std::cout << text->GetText() << std::endl;
        } else if (verb == "expect" && text->GetText() != command.argument) {
            Fail(command, "expected \"" + command.name + "\" to show \"" + command.argument + "\" but it shows \"" +
                              text->GetText() + "\"", 1);
            return;
        }
    }
}

} // namespace engine
