#pragma once
// The app's one gateway for everything read through a URL instead of from the
// built-in resources: the configuration tables, the scripture texts and the
// recordings, from the installation data (local paths or file:// URLs) or from
// the song server (https://). Every read is a download request polled once per
// frame (OnUpdaten, registered with the per-frame hub); results, progress and
// failures reach the caller's handlers inside that poll, on the main thread.
//
// DownLoadAsset keeps each URL's operation, and with it the result, for the
// life of the app: later callers of the same URL join the first and get the
// same result object, at once when it has arrived. An operation that failed or
// ended without a result does not hold its URL: the next DownLoadAsset of it
// starts a new read. Recordings fetched from the server are stored in the
// persistent "Song" folder (written whole to a temporary file and renamed), so
// each is downloaded once. Asset bundles are opened synchronously from local
// files (LoadAssetBundle) for the toolkit's bundle forms.
#include "app/core/CallBack.h"
#include "app/core/Singleton.h"
#include "app/resources/AssetBundleLoadOperation.h"
#include "app/resources/ObjectType.h"

#include "engine/core/Handle.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/AssetBundleManifest.h"
#include "engine/time/FrameSteps.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class AssetBundleManager : public Singleton<AssetBundleManager>, public engine::Tracked {
    friend class Singleton<AssetBundleManager>;

public:
    using BundleCallBack = std::function<void(const std::shared_ptr<engine::AssetBundle>&)>;

    // Starts the per-frame polling.
    void Init() override;
    // Reads the bundle manifest and the dependencies of every bundle it lists.
    void Initialize();
    // The same for the bundles of `platform` (the manifest under its platform folder).
    void Initialize(engine::RuntimePlatform platform);
    // Opens bundle `assetName` and its dependencies synchronously (each once) and
    // calls `callBack` with it before returning; logs and calls nothing when the
    // bundle cannot be opened.
    void LoadAssetBundle(const std::string& assetName, const BundleCallBack& callBack);

    // Cached read of `url` as `type` (see ObjectType.h for the result objects).
    void DownLoadAsset(const std::string& url, ObjectType type, const ObjectCallBack& callBack,
                       const FloatCallBack& progress = {}, const StringCallBack& fail = {});
    // The same read without the cache and the use count.
    void HttpSend(const std::string& url, ObjectType type, const ObjectCallBack& callBack,
                  const FloatCallBack& progress = {}, const StringCallBack& fail = {});
    // Downloads `url` into "<persistent data>/TempFile/<last URL segment>".
    void DownLoadRemoteFile(const std::string& url, const CallBack& doneCallBack, const FloatCallBack& progress = {},
                            const StringCallBack& fail = {});
    // What a person is told when a recording cannot be had.
    static constexpr const char* SongFailedTip = "下载失败，请检查网络后重试";
    // Delivers recording `songId` (a scripture id) as an audio clip: the shipped
    // copy when the scripture's `local` is 1, else the cached copy, else the
    // server's copy, which is stored first. Any failure calls `fail` with its
    // details, logs them and shows SongFailedTip. A download is stored only when
    // it is whole (curl checks an announced length), within the size cap
    // (setting songs.most_megabytes) and decodes as audio: a failure is never cached.
    void DownLoadSong(int songId, const ObjectCallBack& callBack, const FloatCallBack& progress = {},
                      const StringCallBack& fail = {});
    // Whether a scripture's recording ships with the installation (its `local`
    // is 1); the start-up wiring hands over the scripture table's answer.
    using SongIsLocal = std::function<bool(int songId)>;
    static void SetSongIsLocal(SongIsLocal isLocal) { songIsLocal = std::move(isLocal); }

    // Lowers the use count of `assetName`; answers the new count (it may go below 0).
    int DecreaseAsset(const std::string& assetName);
    // Cancels every pending operation; the cache keeps its entries.
    void DisposeDownRequest();
    // Releases every operation; the manager is unusable afterwards.
    void Dispose() override;

    // The platform folder of the bundles; none on platforms without one (Linux).
    static std::optional<std::string> GetPlatformForAssetBundles();
    static std::optional<std::string> GetPlatformForAssetBundles(engine::RuntimePlatform platform);
    // The song server's base address (setting songs.server_base_url), ending in
    // "/": https:// or file:// only ("file://{install}" is the installation
    // data); empty, with a logged error, for any other scheme.
    static std::string SongServerBaseUrl();
    // The most bytes a downloaded recording may have (setting songs.most_megabytes).
    static std::uint64_t SongMostBytes();

    int UseCount(const std::string& url) const;
    std::size_t PendingCount() const { return httpList.size(); }
    std::shared_ptr<const engine::AssetBundleManifest> Manifest() const { return assetBundleManifest; }
    const std::vector<std::string>* Dependencies(const std::string& bundleName) const;

private:
    AssetBundleManager() = default;

    void OnUpdaten();
    int IncreaseAsset(const std::string& assetName);
    void WriteSong(int songId, const std::string& songPath, const BytesObject& bytes, const ObjectCallBack& callBack,
                   const FloatCallBack& progress, const StringCallBack& fail);

    std::vector<std::shared_ptr<AssetBundleLoadOperation>> httpList;
    engine::ScopedFrameNeed pollNeed;   // every frame while operations wait for their poll
    std::unordered_map<std::string, std::shared_ptr<AssetBundleLoadOperation>> assetDic;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> assetBundleDic;
    std::map<std::string, std::vector<std::string>> dependencieDic;
    std::unordered_map<std::string, int> assetUseDic;
    std::shared_ptr<const engine::AssetBundleManifest> assetBundleManifest;
    static inline SongIsLocal songIsLocal;   // wiring of the process, kept across service resets
    std::vector<std::string> opening; // bundles being opened, outermost first
    bool disposed = false;
};
