// The real binary in a real window, on an X server of its own with a window
// manager that frames windows (openbox): the window opens where it was left,
// run after run, without creeping by its frame; a first window fits the screen.
#include "support/AppProcess.h"
#include "support/RunCommand.h"
#include "support/VirtualScreen.h"

#include "engine/app/WindowPlacement.h"
#include "engine/platform/Paths.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <regex>
#include <string>
#include <thread>

namespace {

// openbox on the test's display, until it goes.
class FramingWindowManager {
public:
    FramingWindowManager()
    {
        pid_ = fork();
        if (pid_ == 0) {
            execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            _exit(127);
        }
        // It is ready when it names itself on the root window.
        for (int i = 0; i < 100 && !ready_; ++i) {
            ready_ = RunCommand("xprop -root _NET_SUPPORTING_WM_CHECK").output.find("window id") != std::string::npos;
            if (!ready_)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~FramingWindowManager()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    bool IsReady() const { return ready_; }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
};

struct Seen {
    int clientX = 0, clientY = 0;   // where the window's own area showed, as X tells it
    engine::WindowGeometry kept;    // what the run kept for the next one
};

class WindowPlaceRun : public ::testing::Test {
protected:
    // A laptop's screen: the design's 877 points and a title bar do not fit in its height.
    static constexpr int ScreenWidth = 1366, ScreenHeight = 768;

    void SetUp() override
    {
        ASSERT_TRUE(screen.IsRunning()) << "Xvfb could not be started";
        ASSERT_TRUE(windowManager.IsReady()) << "openbox did not start";
        savedPath = engine::Paths::PersistentDataPath();
        engine::Paths::SetPersistentDataPath(app.DataDir());
    }
    void TearDown() override
    {
        engine::KeyValueStore::Close();
        engine::Paths::SetPersistentDataPath(savedPath);
    }

    static std::string Describe(const engine::WindowGeometry& g)
    {
        std::string text = std::to_string(g.width) + "x" + std::to_string(g.height);
        return text + (g.position ? " at " + std::to_string(g.position->x) + "," + std::to_string(g.position->y) : " centred");
    }

    // One run in a window: where X shows it while it runs, and what it keeps.
    Seen RunOnce()
    {
        engine::KeyValueStore::Close(); // the app's own copy writes the store
        std::string script = app.Write("window.txt", "wait 2.5\nquit\n");
        CommandResult run = RunCommand(std::string(WOODENFISH_BINARY) + " --data-dir " + app.DataDir() + " --script " +
                                       script + " & app=$!; for i in $(seq 100); do id=$(xdotool search --pid $app 2>/dev/null | head -n 1);" +
                                       " [ -n \"$id\" ] && break; sleep 0.1; done;" +
                                       " sleep 1; xwininfo -id $id; wait $app");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        Seen seen;
        std::string output = run.output;
        // xwininfo's absolute corner, not xdotool's: that one counts a framed window's offset twice.
        std::smatch found;
        if (std::regex_search(output, found, std::regex(R"(Absolute upper-left X:\s+(-?\d+))")))
            seen.clientX = std::stoi(found[1]);
        if (std::regex_search(output, found, std::regex(R"(Absolute upper-left Y:\s+(-?\d+))")))
            seen.clientY = std::stoi(found[1]);
        auto kept = engine::WindowPlacement::Load();
        EXPECT_TRUE(kept) << run.output;
        if (kept)
            seen.kept = *kept;
        return seen;
    }

    VirtualScreen screen{std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight)};
    FramingWindowManager windowManager;
    AppProcess app;
    std::string savedPath;
};

TEST_F(WindowPlaceRun, TheWindowOpensWhereItWasLeftTenTimesRunning)
{
    const engine::WindowGeometry left{405, 700, engine::WindowPosition{200, 90}};
    ASSERT_TRUE(engine::WindowPlacement::Save(left));
    Seen first = RunOnce();
    EXPECT_EQ(Describe(first.kept), Describe(left));
    for (int run = 2; run <= 10; ++run) {
        Seen again = RunOnce();
        EXPECT_EQ(Describe(again.kept), Describe(left)) << "run " << run;
        EXPECT_EQ(again.clientX, first.clientX) << "run " << run;
        EXPECT_EQ(again.clientY, first.clientY) << "run " << run;
    }
    // The frame's top-left is the kept place: the window itself lies just inside it.
    EXPECT_GE(first.clientX, 200);
    EXPECT_GT(first.clientY, 90) << "openbox puts a title bar above the window";
    EXPECT_LT(first.clientY, 90 + 60);
}

TEST_F(WindowPlaceRun, AFirstWindowAndItsFrameFitTheScreenInTheDesignsShape)
{
    Seen first = RunOnce();
    ASSERT_TRUE(first.kept.position);
    EXPECT_LT(first.kept.height, 877);
    EXPECT_NEAR(double(first.kept.width) / first.kept.height, 405.0 / 877.0, 0.005) << Describe(first.kept);
    EXPECT_GE(first.kept.position->y, 0);
    EXPECT_GT(first.clientY, first.kept.position->y) << "below its title bar";
    EXPECT_LE(first.clientY + first.kept.height, ScreenHeight) << "the bottom stays on the screen";
    EXPECT_GE(first.clientY + first.kept.height, ScreenHeight - 10) << "as tall as the screen allows";
    const int centre = first.clientX + first.kept.width / 2;
    EXPECT_NEAR(centre, ScreenWidth / 2, 3) << "centred";
}

} // namespace
