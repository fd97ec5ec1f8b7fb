/*
 * Runs one download from sending to handing over its result. The constructor sends the request,
 * and each Update then checks for an error, reports progress, and on completion checks the status,
 * converts the body and calls the handlers. IsDone tells the poller when to stop, after which
 * Dispose drops the request but keeps the result. Release drops the result and the handlers as
 * well.
 */
#include "app/resources/AssetBundleLoadOperation.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/resources/AssetBundle.h"

AssetBundleLoadOperation::AssetBundleLoadOperation(const std::string& url, ObjectType contentType,
                                                   const ObjectCallBack& callBack, const FloatCallBack& progress,
                                                   const StringCallBack& fail, std::uint64_t mostBytes)
{
    // Leaves no request and keeps no handler, so IsDone is true at once and nobody is called back.
    if (url.empty()) {
        engine::Log::Error("the url is null" + url);
        return;
    }
    assetName = url;
    switch (contentType) {
    case ObjectType::String:
    case ObjectType::Bytes: www = engine::DownloadRequest::Get(url); break;
    case ObjectType::AudioClip: www = engine::DownloadRequest::GetAudioClip(url, engine::AudioType::Mpeg); break;
    case ObjectType::AssetBundle:
    case ObjectType::AssetBundleManifest: www = engine::DownloadRequest::GetAssetBundle(url); break;
    }
    // The limits are set before Send so that they hold for the whole transfer.
    www->SetTimeout(TimeoutSeconds);
    www->SetStallSeconds(StallSeconds);
    www->SetMostBytes(mostBytes);
    www->Send();
    // Setting the handlers after Send is in time, because they are called only from Update and
    // IsDone.
    doneCallBack = callBack;
    objectType = contentType;
    progressCallBack = progress;
    failCallBack = fail;
}

AssetBundleLoadOperation::~AssetBundleLoadOperation() { Dispose(); }

void AssetBundleLoadOperation::Update()
{
    // Release also clears the result, so a finished operation must not be polled again after
    // Dispose if its result is still wanted.
    if (!www) {
        Release();
        return;
    }
    if (www->HasError()) {
        // Copied first: a handler may start new reads while this one is released.
        StringCallBack fail = failCallBack;
        std::string text = www->Error();
        engine::Log::Error(text + " " + assetName);
        Release();
        if (fail)
            fail(text);
        return;
    }
    if (progressCallBack)
        progressCallBack(www->DownloadProgress());
    if (!www->IsDone())
        return;
    if (www->ResponseCode() != 200) {
        // Another status is a failure the caller hears of, with the status named.
        StringCallBack fail = failCallBack;
        std::string text = "HTTP status " + std::to_string(www->ResponseCode()) + ": " + assetName;
        engine::Log::Error(text);
        Release();
        if (fail)
            fail(text);
        return;
    }
    // With nobody waiting, the body is not converted and HasResult stays false. AssetBundleManager
    // then reads the URL again for a later caller.
    if (doneCallBack.Empty())
        return;
    std::string error;
    if (!TakeResult(error)) {
        StringCallBack fail = failCallBack;
        engine::Log::Error(error);
        Release();
        if (fail)
            fail(error);
        return;
    }
    // A handler may release this operation, which empties doneCallBack, so the call runs on a
    // copy.
    ObjectCallBack handlers = doneCallBack;
    handlers(downObject);
}

bool AssetBundleLoadOperation::IsDone()
{
    if (!www)
        return true;
    // Catches an error that shows up after Update has looked; one that Update saw has already
    // removed the request.
    if (www->HasError()) {
        if (failCallBack)
            failCallBack(www->Error());
        engine::Log::Error(www->Error());
        return true;
    }
    return www->IsDone();
}

// Each case stores its own type in the std::any, and a handler must cast to exactly that type to
// get at the value.
bool AssetBundleLoadOperation::TakeResult(std::string& error)
{
    switch (objectType) {
    case ObjectType::String: {
        std::string text = www->Text();
        // Drops a leading UTF-8 byte order mark, which would otherwise be the first character of
        // the text. Searching back from position 0 tests only the start.
        if (text.rfind("\xEF\xBB\xBF", 0) == 0)
            text.erase(0, 3);
        downObject = std::move(text);
        return true;
    }
    case ObjectType::Bytes:
        // Held through a shared pointer, so handlers can keep the bytes after the request is gone.
        downObject = BytesObject(std::make_shared<const std::vector<std::uint8_t>>(www->TakeData()));
        return true;
    case ObjectType::AudioClip:
    {
        std::shared_ptr<engine::AudioClip> clip = www->AudioClip();
        if (!clip) {
            error = "the recording cannot be read " + assetName;
            return false;
        }
        downObject = clip;
        return true;
    }
    case ObjectType::AssetBundle:
        downObject = www->Bundle();
        return true;
    case ObjectType::AssetBundleManifest: {
        auto manifest = www->Bundle()->LoadManifest(error);
        if (!manifest)
            return false;
        downObject = manifest;
        return true;
    }
    }
    return false;
}

void AssetBundleLoadOperation::CallBackDone(const ObjectCallBack& _callBack)
{
    if (downObject.has_value()) {
        if (_callBack)
            _callBack(downObject);
        return;
    }
    // A handler added here is called only if the read is still running, so callers check HasResult
    // and IsRunning first.
    doneCallBack += _callBack;
}

// Aborts the request but leaves result and handlers alone, so a cached operation can still serve
// its result.
void AssetBundleLoadOperation::Dispose()
{
    if (!www)
        return;
    www->Abort();
    www.reset();
}

void AssetBundleLoadOperation::Release()
{
    Dispose();
    downObject.reset();
    doneCallBack = nullptr;
    progressCallBack = nullptr;
    failCallBack = nullptr;
}
