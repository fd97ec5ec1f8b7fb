#include "engine/net/Downloads.h"

#include "engine/net/DownloadRequest.h"
#include "engine/time/FrameSteps.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <unordered_map>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr auto AdvanceBudget = std::chrono::milliseconds(2);

struct MultiState {
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, DownloadRequest*> running;
    std::string trustedCertificates;
    bool frameStepAdded = false;
};

// Never destroyed: requests owned by services that outlive main end after it.
MultiState& State()
{
    static MultiState* state = new MultiState;
    return *state;
}

CURLM* Multi()
{
    auto& state = State();
    if (!state.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        state.multi = curl_multi_init();
    }
    return state.multi;
}

std::uint64_t ReceivedSoFar()
{
    std::uint64_t bytes = 0;
    for (auto& [easy, request] : State().running)
        bytes += request->DownloadedBytes();
    return bytes;
}

} // namespace

// Hands every finished transfer to its request; answers how many finished.
std::size_t Downloads::FinishDone()
{
    auto& state = State();
    std::size_t finished = 0;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        auto found = state.running.find(easy);
        if (found == state.running.end())
            continue;
        DownloadRequest* request = found->second;
        // Finish reads curl's answers before the handle goes.
        request->Finish(code);
        Stop(*request);
        ++finished;
    }
    return finished;
}

void Downloads::Advance()
{
    auto& state = State();
    if (state.running.empty())
        return;
    // One read finds only what the socket holds (about a megabyte a frame);
    // while data flows, keep reading for a small share of the frame. A
    // request still waiting for its answer costs one read, no wait.
    const auto deadline = SteadyClock::now() + AdvanceBudget;
    std::uint64_t before = ReceivedSoFar();
    bool flowing = false;
    while (true) {
        int stillRunning = 0;
        curl_multi_perform(state.multi, &stillRunning);
        flowing = flowing || FinishDone() > 0 || ReceivedSoFar() != before;
        if (state.running.empty() || !flowing)
            return;
        auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - SteadyClock::now()).count();
        if (left <= 0)
            return;
        // Wait for the next bytes, never past the budget; none within a
        // millisecond: the sender has paused.
        int ready = 0;
        curl_multi_poll(state.multi, nullptr, 0, left >= 1000 ? 1 : 0, &ready);
        if (ready == 0)
            return;
    }
}

void Downloads::ReadUntil(std::chrono::steady_clock::time_point until)
{
    auto& state = State();
    while (!state.running.empty()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - SteadyClock::now()).count();
        if (left <= 0)
            return;
        curl_multi_poll(state.multi, nullptr, 0, int(left), nullptr);
        int stillRunning = 0;
        curl_multi_perform(state.multi, &stillRunning);
        FinishDone();
    }
}

std::size_t Downloads::ActiveCount() { return State().running.size(); }

void Downloads::SetTrustedCertificates(const std::string& pemFile) { State().trustedCertificates = pemFile; }
const std::string& Downloads::TrustedCertificates() { return State().trustedCertificates; }

bool Downloads::Start(DownloadRequest& request, std::string& error)
{
    auto& state = State();
    CURLM* multi = Multi();
    if (!multi) {
        error = "the download service cannot start";
        return false;
    }
    CURLMcode code = curl_multi_add_handle(multi, static_cast<CURL*>(request.easy_));
    if (code != CURLM_OK) {
        error = curl_multi_strerror(code);
        return false;
    }
    state.running[static_cast<CURL*>(request.easy_)] = &request;
    if (!state.frameStepAdded) {
        state.frameStepAdded = true;
        FrameSteps::Add(FrameStage::AfterUpdate, &Downloads::Advance);
        // A running transfer moves only while frames run.
        FrameSteps::AddNeed([] { return State().running.empty() ? FrameNeed::None() : FrameNeed::Now(); });
    }
    return true;
}

void Downloads::Stop(DownloadRequest& request)
{
    auto& state = State();
    auto* easy = static_cast<CURL*>(request.easy_);
    if (!easy)
        return;
    if (state.running.erase(easy) > 0)
        curl_multi_remove_handle(state.multi, easy);
    curl_easy_cleanup(easy);
    request.easy_ = nullptr;
}

} // namespace engine
