/*
 * Measures the frame rate, keeps the latest log records and draws both with ImGui. Enabling starts
 * a new measurement and listens to the log; disabling stops listening but leaves the gathered
 * records in place. Update counts the frames, and OnImmediateGui draws the rate and a checkbox
 * that decides whether the records are listed too.
 */
#include "app/diagnostics/FPS.h"

#include "engine/platform/Screen.h"
#include "engine/time/Time.h"

#include <imgui.h>

#include <cstdio>

namespace {

constexpr float FontSize = 20;
constexpr ImGuiWindowFlags BareWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;

ImVec4 ToImGui(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

// A record's text up to its first line break, so that every record is two lines high.
void TextFirstLine(const std::string& text)
{
    std::size_t end = text.find('\n');
    ImGui::TextUnformatted(text.data(), text.data() + (end == std::string::npos ? text.size() : end));
}

} // namespace

engine::Color FPS::SeverityColor(engine::LogType type)
{
    switch (type) {
    case engine::LogType::Warning: return {1, 235 / 255.0f, 4 / 255.0f, 1};
    case engine::LogType::Log: return {0, 0, 1, 1};
    case engine::LogType::Error:
    case engine::LogType::Assert:
    case engine::LogType::Exception: break;
    }
    // Errors, asserts and exceptions leave the switch and share this red.
    return {1, 0, 0, 1};
}

void FPS::OnEnabled()
{
    // The places are worked out on enabling; Update does not move them when the screen changes
    // size.
    const float half = float(engine::Screen::Width() / 2);
    fpsRect = {half, 100, 150, 60};
    toggleRect = {half, 50, 150, 150};
    lastInterval = engine::Time::RealtimeSinceStartup();
    frames = 0;
    // A negative id means no listener, so enabling twice registers one. The callback holds this
    // object's address, so OnDisabled has to remove it before the object goes.
    if (listenerId < 0)
        listenerId = engine::Log::AddListener(
            [this](const std::string& message, const std::string& trace, engine::LogType type) { HandleLog(message, trace, type); });
}

void FPS::OnDisabled()
{
    if (listenerId >= 0)
        engine::Log::RemoveListener(listenerId);
    listenerId = -1;
}

void FPS::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type)
{
    logList.emplace_back(logString, stackTrace, type);
    while (logList.size() > MaxLogLines)
        logList.pop_front();
}

void FPS::Update()
{
    frames += 1;
    const float now = engine::Time::RealtimeSinceStartup();
    if (now > lastInterval + updateInterval) {
        // Divides by the time that really passed, not by updateInterval: 31 frames in 0.52 s show
        // as 59.62. Between measurements the old value stays.
        fps = float(frames) / (now - lastInterval);
        frames = 0;
        lastInterval = now;
    }
}

std::string FPS::FpsText() const
{
    char text[48];
    std::snprintf(text, sizeof text, "FPS:%.2f", double(fps));
    return text;
}

void FPS::OnImmediateGui()
{
    const ImVec4 red = ToImGui({1, 0, 0, 1});
    ImGui::PushStyleColor(ImGuiCol_Text, red);

    ImGui::SetNextWindowPos({toggleRect.x, toggleRect.y});
    ImGui::SetNextWindowSize({toggleRect.width, toggleRect.height});
    ImGui::Begin("FPS toggle", nullptr, BareWindow);
    // The scale is relative to the loaded font: one loaded at 16 gets 20 / 16 = 1.25.
    ImGui::SetWindowFontScale(FontSize / ImGui::GetFont()->FontSize);
    ImGui::Checkbox("Log", &isShowLog);
    ImGui::End();

    ImGui::SetNextWindowPos({fpsRect.x, fpsRect.y});
    ImGui::SetNextWindowSize({fpsRect.width, fpsRect.height});
    // Without inputs, because this window (100 to 160 down) lies inside the toggle's (50 to 200)
    // and would otherwise take its clicks.
    ImGui::Begin("FPS", nullptr, BareWindow | ImGuiWindowFlags_NoInputs);
    ImGui::SetWindowFontScale(FontSize / ImGui::GetFont()->FontSize);
    ImGui::TextUnformatted(FpsText().c_str());
    ImGui::End();
    ImGui::PopStyleColor();

    // Reset here, so that the count is 0 while the list is hidden.
    drawnLogLines = 0;
    if (isShowLog)
        DrawLogList();
}

void FPS::DrawLogList()
{
    // Below the toggle, so that the toggle stays reachable while the list is shown.
    const float top = toggleRect.y + toggleRect.height;
    ImGui::SetNextWindowPos({0, top});
    ImGui::SetNextWindowSize({scale * float(engine::Screen::Width()), scale * float(engine::Screen::Height()) - top});
    ImGui::Begin("FPS log", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysVerticalScrollbar);
    // Each record is two lines, the message and the first line of its trace.
    ImGuiListClipper clipper;
    // The clipper works out the visible rows from one fixed height, so each record must stay
    // exactly two lines high; rows out of view are not drawn.
    clipper.Begin(int(logList.size()), ImGui::GetTextLineHeightWithSpacing() * 2);
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const LogDataInfo& record = logList[std::size_t(i)];
            ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(SeverityColor(record.logType)));
            TextFirstLine(record.log);
            TextFirstLine(record.logStrace);
            ImGui::PopStyleColor();
            ++drawnLogLines;
        }
    }
    // The overlay keeps the window's scroll between frames; the field shows where it is.
    scrollPos = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::End();
}
