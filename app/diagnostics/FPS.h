#pragma once
// The diagnostics overlay: the measured frame rate in red at the upper middle
// of the screen, a "Log" toggle, and while it is on the captured log in a
// scroll area over the screen, coloured by severity. It draws through the
// engine's immediate-mode overlay. Only the newest lines are kept and only the
// lines in view are drawn, so a chatty app costs the overlay the same.
#include "app/core/LogDataInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <deque>
#include <string>

class FPS : public engine::Component {
public:
    static constexpr std::size_t MaxLogLines = 1000;

    // Screen rectangles (x, y from the top-left, width, height) in pixels.
    struct ScreenRect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;
    void OnImmediateGui() override;
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);

    float Fps() const { return fps; }
    // "FPS:" and the rate with two decimals, as the overlay writes it.
    std::string FpsText() const;
    bool IsShowLog() const { return isShowLog; }
    void SetShowLog(bool show) { isShowLog = show; }
    const std::deque<LogDataInfo>& LogList() const { return logList; }
    // Lines the last overlay frame drew of the list (only those in view).
    int DrawnLogLines() const { return drawnLogLines; }
    // The colour a severity is written in.
    static engine::Color SeverityColor(engine::LogType type);

private:
    void DrawLogList();

    float updateInterval = 0.5f;   // seconds per measuring interval
    float lastInterval = 0;        // real time the current interval began
    int frames = 0;                // frames counted in the current interval
    float fps = 0;                 // rate of the last finished interval
    ScreenRect fpsRect;            // (screen width / 2, 100, 150, 60)
    ScreenRect toggleRect;         // (screen width / 2, 50, 150, 150)
    bool isShowLog = false;        // the toggle's state
    std::deque<LogDataInfo> logList;   // newest MaxLogLines messages, oldest first
    engine::Vector2 scrollPos;     // scroll position of the list
    float scale = 1.0f;            // the list's size as a share of the screen
    int listenerId = -1;           // the log listener while enabled
    int drawnLogLines = 0;
};
