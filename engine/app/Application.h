#pragma once
// The frame loop: window or headless frame, events, the scene's hooks, the
// per-frame managers, drawing (the canvases, then the immediate-mode overlay
// that the components' GUI hooks draw over them) and pacing. A fixed-step run advances every clock
// by the same step each frame and runs as fast as the machine allows, so a
// scripted run is reproducible and fast. A window on real time with nothing
// running waits for the next event or due time instead of drawing the same
// picture 90 times a second.
#include "engine/app/WindowPlacement.h"
#include "engine/core/Math.h"
#include "engine/render/WindowDrawing.h"
#include "engine/time/FrameNeed.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Renderer;
class Texture;

struct ApplicationOptions {
    bool headless = false;
    std::optional<float> fixedStep;     // seconds of game time per frame
    int windowWidth = 405;              // points (headless: pixels)
    int windowHeight = 877;
    std::optional<WindowPosition> windowPosition;   // none: centred
    WindowStart windowStart = WindowStart::AsAsked;
    std::string title = "woodenfish";
    std::string iconFile;               // the window's icon (SVG or PNG); empty: none
    WindowDrawing drawing = WindowDrawing::Auto;   // how a window is drawn
    Color clearColor{0.08f, 0.06f, 0.05f, 1};
};

class Application {
public:
    // Opens the window (or the headless frame). False with a message when it cannot.
    static bool Open(const ApplicationOptions& options, std::string& error);
    static void Close();
    static bool IsOpen();

    // Runs frames until Quit; answers the exit code. A window on real time
    // rests between frames while nothing runs (NextFrameNeed).
    static int Run();
    // When Run runs the next frame: at once after a frame that handled events
    // or drew a new picture, and always for a headless, fixed-step or scripted
    // run; else when the systems next need one (none: at the next event).
    static FrameNeed NextFrameNeed();
    // Rests Run has taken since start.
    static long Rests();
    // One whole frame.
    static void RunFrame();
    // One frame of `seconds` of game time that draws nothing: the clocks, the
    // events and the driver, the scene's hooks, tweens, tasks and frame steps
    // as RunFrame runs them, and the canvases placed on the screen, but no
    // picture is built or presented. For runs that read the scene rather than
    // the pixels (tests stepping minutes of game time); works without Open.
    static void StepFrame(float seconds);
    static void Quit(int exitCode);
    static bool QuitRequested();
    // A person closing the window (its close button, the quit key). The close
    // guard, when set, may hold the window open once, for a last word, and
    // then quits itself; a second close goes through at once.
    static void RequestClose();
    // `holdsOpen` answers true when it keeps the window open for now.
    static void SetCloseGuard(std::function<bool()> holdsOpen);

    // Runs before every frame's events (the script runner).
    static void SetFrameDriver(std::function<void()> driver);

    // Asks for a redraw even when nothing seems to change.
    static void RequestRedraw();
    static std::shared_ptr<Texture> Capture();
    static bool SaveScreenshot(const std::string& pngPath);
    static Renderer* GetRenderer();
    static const ApplicationOptions& Options();
    // The window's size and place as last seen outside full screen (headless:
    // the frame's size), for keeping between runs.
    static WindowGeometry Geometry();
    static float FrameSeconds();

    // The time of the last frame's work (update and draw), for benchmarks.
    static double LastFrameWorkMs();
    // Frames whose picture was drawn (frames that changed nothing draw nothing).
    static long FramesDrawn();
};

} // namespace engine
