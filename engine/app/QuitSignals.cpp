#include "engine/app/QuitSignals.h"

#include "engine/app/Application.h"
#include "engine/time/FrameSteps.h"

#include <SDL.h>

#include <csignal>

#include <unistd.h>

namespace engine {
namespace {

volatile std::sig_atomic_t received = 0;

// A frame that does not end (a huge text laid out, a stuck call) would hold
// the signal back for ever: past this, the process ends from the handler.
constexpr unsigned GraceSeconds = 10;

void EndNow(int) { _exit(128 + received); }

void Note(int signal)
{
    received = signal;
    alarm(GraceSeconds);
}

} // namespace

void QuitSignals::Install()
{
    // SDL would turn the signals into a quit event that a headless run never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = &Note;
    action.sa_flags = SA_RESETHAND; // the second signal takes its default course
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    struct sigaction end {};
    end.sa_handler = &EndNow;
    sigemptyset(&end.sa_mask);
    sigaction(SIGALRM, &end, nullptr);

    static bool stepAdded = false;
    if (stepAdded)
        return;
    stepAdded = true;
    FrameSteps::Add(FrameStage::AfterUpdate, [] {
        if (received)
            Application::Quit(128 + received);
    });
    // A resting loop looks at this between its waits.
    FrameSteps::AddNeed([] { return received ? FrameNeed::Now() : FrameNeed::None(); });
}

int QuitSignals::Received() { return received; }

} // namespace engine
