#pragma once
// Fire-and-forget HTTP GETs: the request is sent, kept running until it ends,
// and its answer is ignored.
#include "app/core/Singleton.h"

#include "engine/net/DownloadRequest.h"

#include <memory>
#include <string>
#include <vector>

class WebHttpRequest : public Singleton<WebHttpRequest> {
    friend class Singleton<WebHttpRequest>;

public:
    void HttpGetRequest(const std::string& url);
    void Dispose() override { requests.clear(); }

    // Requests sent and not yet seen to have ended.
    std::size_t RunningCount();

private:
    WebHttpRequest() = default;
    void ForgetEnded();

    // Owned here so that they run to their end; dropped once done.
    std::vector<std::shared_ptr<engine::DownloadRequest>> requests;
};
