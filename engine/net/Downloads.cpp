#include "engine/net/Downloads.h"

#include "engine/net/DownloadRequest.h"
#include "engine/time/FrameSteps.h"

#include <curl/curl.h>

#include <unordered_map>

namespace engine {
namespace {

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

} // namespace

void Downloads::Advance()
{
    auto& state = State();
    if (state.running.empty())
        return;
    int stillRunning = 0;
    curl_multi_perform(state.multi, &stillRunning);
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
