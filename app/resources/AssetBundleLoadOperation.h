#pragma once
// One read through a URL, as a download request polled once per frame by the
// asset loader. It reports progress in every poll, hands the result (of the kind
// asked for, see ObjectType.h) to its result handlers in registration order once
// the request has completed with status 200, or the request's error text to its
// fail handler exactly once. A request that completes with another status
// fails the same way, with a text naming the status ("HTTP status 404: <url>").
#include "app/core/CallBack.h"
#include "app/resources/AssetBundleOperation.h"
#include "app/resources/ObjectType.h"

#include "engine/net/DownloadRequest.h"

#include <any>
#include <memory>
#include <string>

class AssetBundleLoadOperation : public AssetBundleOperation {
public:
    static constexpr int TimeoutSeconds = 90;
    // A transfer with no byte for this long fails and says so, long before the time-out.
    static constexpr int StallSeconds = 5;

    // Makes and sends the request; an empty URL logs "the url is null" and makes none.
    // A body over `mostBytes` (0: no limit) fails without being kept.
    AssetBundleLoadOperation(const std::string& url, ObjectType contentType, const ObjectCallBack& callBack,
                             const FloatCallBack& progress, const StringCallBack& fail, std::uint64_t mostBytes = 0);
    ~AssetBundleLoadOperation() override;

    void Update() override;
    bool IsDone() override;
    void Dispose() override;
    void Release() override;

    // Hands the result to `_callBack` at once when it is there, else registers it.
    void CallBackDone(const ObjectCallBack& _callBack);

    bool HasResult() const { return downObject.has_value(); }
    // Sent and not yet ended: a later caller can still expect the result.
    bool IsRunning() const { return www != nullptr; }
    const std::any& Result() const { return downObject; }
    const std::string& AssetName() const { return assetName; }
    engine::DownloadRequest* Request() const { return www.get(); }

private:
    // The result of the finished request by the kind asked for; false with the
    // reason when the request's body cannot be turned into it.
    bool TakeResult(std::string& error);

    std::shared_ptr<engine::DownloadRequest> www;
    std::any downObject;
    ObjectType objectType = ObjectType::Bytes;
    ObjectCallBack doneCallBack;
    FloatCallBack progressCallBack;
    StringCallBack failCallBack;
    std::string assetName;
};
