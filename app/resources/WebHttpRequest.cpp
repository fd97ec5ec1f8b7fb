/*
 * Sends GET requests and holds them in a list; there is no completion callback, so ended ones are
 * swept out at the next send or count.
 */
#include "app/resources/WebHttpRequest.h"

#include "app/resources/AssetBundleLoadOperation.h"

#include <algorithm>

void WebHttpRequest::HttpGetRequest(const std::string& url)
{
    ForgetEnded();
    auto request = engine::DownloadRequest::Get(url);
    // Set before Send so that the limit covers the whole request.
    request->SetTimeout(AssetBundleLoadOperation::TimeoutSeconds);
    request->Send();
    requests.push_back(std::move(request));
}

std::size_t WebHttpRequest::RunningCount()
{
    ForgetEnded();
    return requests.size();
}

void WebHttpRequest::ForgetEnded()
{
    std::erase_if(requests, [](const std::shared_ptr<engine::DownloadRequest>& request) { return request->IsDone(); });
}
