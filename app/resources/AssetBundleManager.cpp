/*
 * Loads asset bundles from disk with their dependencies, and runs downloads that deliver text,
 * bytes or audio to callbacks. Every download becomes an operation in httpList, which OnUpdaten
 * polls once per update after Init has registered it, and drops when done. DownLoadAsset also
 * keeps its operations in assetDic by URL, so their results serve later callers. Songs come from
 * local files when possible, else from the song server, and are then stored for next time. After
 * Dispose the download methods refuse new work.
 */
#include "app/resources/AssetBundleManager.h"

#include "app/core/AppConstant.h"
#include "app/core/Common.h"
#include "app/core/MonoUpdateManager.h"
#include "app/core/TipNotice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/storage/FileSystem.h"

#include <algorithm>

namespace {

// The pattern with its "{0}" replaced by `value`.
std::string Format(const std::string& pattern, const std::string& value)
{
    std::string text = pattern;
    // The search goes on behind the inserted value, so a value that itself holds "{0}" cannot
    // loop. "song{0}.mp3" with "12" is replaced at 4, gives "song12.mp3" and searches on from 6.
    for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

std::string PersistentFolder() { return engine::Paths::PersistentDataPath() + "/"; }

// The file in the persistent folder when it exists there, else in the installation folder.
std::string PersistentOrInstalled(const std::string& relative)
{
    std::string persistent = PersistentFolder() + relative;
    // The persistent copy wins, so a file put there replaces the installed one without touching
    // the installation.
    return engine::FileSystem::IsFile(persistent) ? persistent : AppConstant::StreamingAsset() + relative;
}

// A last URL segment that names a file inside its folder and nothing else.
bool IsPlainFileName(const std::string& name)
{
    // A forward slash needs no test, since the caller has already cut the name after the last one.
    // A backslash separates folders on Windows, and a zero byte would end the path early in system
    // calls.
    return !name.empty() && name != "." && name != ".." && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace

void AssetBundleManager::Init()
{
    httpList.clear();
    assetDic.clear();
    assetBundleDic.clear();
    dependencieDic.clear();
    assetUseDic.clear();
    MonoUpdateManager::RegisterUpdate(Action(this, &AssetBundleManager::OnUpdaten));
    // Asks for frames while a request is pending, because downloads advance only when OnUpdaten
    // polls them.
    pollNeed = engine::ScopedFrameNeed([this] { return httpList.empty() ? engine::FrameNeed::None() : engine::FrameNeed::Now(); });
}

std::optional<std::string> AssetBundleManager::GetPlatformForAssetBundles()
{
    return GetPlatformForAssetBundles(engine::CurrentRuntimePlatform());
}

// Gives the name of the platform's bundle folder, which is also the name of the manifest bundle
// inside it; nullopt for a platform without one.
std::optional<std::string> AssetBundleManager::GetPlatformForAssetBundles(engine::RuntimePlatform platform)
{
    using engine::RuntimePlatform;
    switch (platform) {
    case RuntimePlatform::OSXPlayer: return "OSX";
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WindowsEditor: return "StandaloneWindows";
    case RuntimePlatform::IPhonePlayer: return "iOS";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::WebGLPlayer: return "WebGL";
    default: return std::nullopt;
    }
}

std::string AssetBundleManager::SongServerBaseUrl()
{
    std::string base = engine::Settings::String("songs.server_base_url", "");
    if (base.empty())
        return base;
    // "{install}" may only open a file:// address: the shipped server folder.
    const std::string installed = "file://{install}";
    if (base.rfind(installed, 0) == 0)
        base = "file://" + engine::Paths::InstallDataPath() + base.substr(installed.size());
    // Recordings come from a server over HTTPS or from a folder, nothing else.
    if (base.rfind("https://", 0) != 0 && base.rfind("file://", 0) != 0) {
        engine::Log::Error("the song server must be an https:// or file:// address: " + base);
        return "";
    }
    // DownLoadSong appends its path directly, so the slash must be there. The scheme check above
    // ensures that the string is not empty here.
    if (base.back() != '/')
        base += '/';
    return base;
}

// Never returns 0, which the load operation would take as no limit: zero or a negative setting
// falls back to 64, and 64 << 20 is 67108864 bytes.
std::uint64_t AssetBundleManager::SongMostBytes()
{
    constexpr long long DefaultMegabytes = 64;
    const long long megabytes = engine::Settings::Int("songs.most_megabytes", DefaultMegabytes);
    return std::uint64_t(megabytes > 0 ? megabytes : DefaultMegabytes) << 20;
}

void AssetBundleManager::Initialize() { Initialize(engine::CurrentRuntimePlatform()); }

// Reads the manifest and copies its dependency lists into dependencieDic, which LoadAssetBundle
// uses. On failure it returns before changing anything, so an earlier manifest and its lists stay
// in use.
void AssetBundleManager::Initialize(engine::RuntimePlatform runtimePlatform)
{
    std::string platform = GetPlatformForAssetBundles(runtimePlatform).value_or("");
    // Folder and file share the platform's name, as in "AssetBundles/iOS/iOS".
    std::string path = PersistentOrInstalled("AssetBundles/" + platform + "/" + platform);
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromFile(path, error);
    auto manifest = bundle ? bundle->LoadManifest(error) : nullptr;
    if (!manifest) {
        engine::Log::Error("initlize failed the mainfest is none");
        return;
    }
    assetBundleManifest = manifest;
    dependencieDic.clear();
    for (const std::string& name : manifest->GetAllAssetBundles())
        dependencieDic[name] = manifest->GetAllDependencies(name);
    // Only the manifest was wanted from this bundle, and its lists have been copied by now.
    bundle->Unload();
}

// Delivers within the call: the bundle comes from the cache or from disk, its dependencies are
// loaded by recursion, and only then does the callback run. When the bundle cannot be opened, the
// callback is not called. A dependency that fails is logged, and the bundle that needs it is still
// delivered.
void AssetBundleManager::LoadAssetBundle(const std::string& assetName, const BundleCallBack& callBack)
{
    std::shared_ptr<engine::AssetBundle> bundle;
    // A cached bundle that has been unloaded since does not count and is opened again.
    if (auto cached = assetBundleDic.find(assetName);
        cached != assetBundleDic.end() && cached->second && cached->second->IsLoaded()) {
        bundle = cached->second;
    } else {
        // A bundle on its way in is not opened again by one of its dependencies.
        if (std::find(opening.begin(), opening.end(), assetName) != opening.end())
            return;
        std::string error;
        bundle = engine::AssetBundle::LoadFromFile(PersistentOrInstalled("AssetBundles/Android/" + assetName), error);
        if (!bundle) {
            engine::Log::Error("the asset bundle cannot be opened " + assetName + ": " + error);
            return;
        }
        if (assetBundleManifest && !dependencieDic.empty())
            if (auto dependencies = dependencieDic.find(assetName); dependencies != dependencieDic.end()) {
                // Marks the bundle as under way while its dependencies load. If A needs B and B
                // needs A, loading A opens B, whose request for A finds the mark and returns, so
                // the recursion ends.
                opening.push_back(assetName);
                for (const std::string& dependency : dependencies->second)
                    LoadAssetBundle(dependency, nullptr);
                opening.pop_back();
            }
        // Cached only after its dependencies have been through, which is why the opening list, not
        // the cache, has to stop a cycle.
        assetBundleDic[assetName] = bundle;
    }
    if (callBack)
        callBack(bundle);
}

// A name not seen before starts at 0, so the first increase returns 1. These are plain counts:
// reaching 0 does not release the cached operation.
int AssetBundleManager::IncreaseAsset(const std::string& assetName) { return ++assetUseDic[assetName]; }
int AssetBundleManager::DecreaseAsset(const std::string& assetName) { return --assetUseDic[assetName]; }

int AssetBundleManager::UseCount(const std::string& url) const
{
    // Looked up with find, so asking about an unknown URL adds no entry.
    auto found = assetUseDic.find(url);
    return found == assetUseDic.end() ? 0 : found->second;
}

// nullptr means the manifest does not name the bundle, while an empty list means it needs no
// others. The pointer refers into dependencieDic, so it must not be kept across Initialize or
// Init.
const std::vector<std::string>* AssetBundleManager::Dependencies(const std::string& bundleName) const
{
    auto found = dependencieDic.find(bundleName);
    return found == dependencieDic.end() ? nullptr : &found->second;
}

// Serves one URL from one cached operation. A caller who comes while the read runs has its result
// handler added to it, and one who comes later gets the stored result at once, within this call.
// The cache goes by URL alone, so a URL should always be asked for with the same type.
void AssetBundleManager::DownLoadAsset(const std::string& url, ObjectType type, const ObjectCallBack& callBack,
                                       const FloatCallBack& progress, const StringCallBack& fail)
{
    if (disposed) {
        engine::Log::Error("the asset manager is disposed" + url);
        return;
    }
    // Counted for every request, whether served from the cache or read anew.
    IncreaseAsset(url);
    if (auto cached = assetDic.find(url); cached != assetDic.end()) {
        AssetBundleLoadOperation& operation = *cached->second;
        // Only a result or a running read can still deliver; anything else reads again.
        if (operation.HasResult() || operation.IsRunning()) {
            operation.CallBackDone(callBack);
            return;
        }
    }
    auto operation = std::make_shared<AssetBundleLoadOperation>(url, type, callBack, progress, fail);
    httpList.push_back(operation);
    // Replaces a failed or cancelled operation under the same URL. httpList lets go of the
    // operation when it is done, while this entry keeps its result.
    assetDic[url] = operation;
}

// Bypasses the cache: every call sends its own request, and the operation goes once it is done, so
// a handler must copy what it wants to keep.
void AssetBundleManager::HttpSend(const std::string& url, ObjectType type, const ObjectCallBack& callBack,
                                  const FloatCallBack& progress, const StringCallBack& fail)
{
    if (disposed)
        return;
    httpList.push_back(std::make_shared<AssetBundleLoadOperation>(url, type, callBack, progress, fail));
}

void AssetBundleManager::DownLoadRemoteFile(const std::string& url, const CallBack& doneCallBack,
                                            const FloatCallBack& progress, const StringCallBack& fail)
{
    if (disposed)
        return;
    // Takes what follows the last slash: "packs/a.zip" gives "a.zip", and an address without a
    // slash is taken whole. One ending in a slash gives an empty name, which is refused below.
    std::string fileName = url.substr(url.find_last_of('/') == std::string::npos ? 0 : url.find_last_of('/') + 1);
    if (!IsPlainFileName(fileName)) {
        std::string text = "the url names no file to store " + url;
        engine::Log::Error(text);
        if (fail)
            fail(text);
        return;
    }
    std::string folder = engine::Paths::PersistentDataPath() + "/TempFile/";
    // Captures copies and not the manager, so the file can be stored without touching manager
    // state.
    ObjectCallBack onBytes([folder, fileName, doneCallBack, fail](const std::any& result) {
        // The pointer form of any_cast gives nullptr for another type instead of throwing.
        const BytesObject* bytes = std::any_cast<BytesObject>(&result);
        std::string error;
        // The order matters: the bytes are checked before they are used, and the folder must exist
        // before the file is written into it.
        bool stored = bytes && *bytes && engine::FileSystem::CreateDirectories(folder, error) &&
                      engine::FileSystem::WriteAtomic(folder + fileName,
                                                      std::string_view(reinterpret_cast<const char*>((*bytes)->data()), (*bytes)->size()),
                                                      error);
        if (!stored) {
            engine::Log::Error("the file cannot be stored " + folder + fileName + ": " + error);
            if (fail)
                fail(error);
            return;
        }
        if (doneCallBack)
            doneCallBack();
    });
    httpList.push_back(std::make_shared<AssetBundleLoadOperation>(url, ObjectType::Bytes, onBytes, progress, fail));
}

// Tries three sources in turn: a song that songIsLocal reports as installed, a copy stored by an
// earlier download, then the server. The first two go through DownLoadAsset and its cache. The
// third fetches raw bytes and hands them to WriteSong, so the next call finds the stored copy.
void AssetBundleManager::DownLoadSong(int songId, const ObjectCallBack& callBack, const FloatCallBack& progress,
                                      const StringCallBack& fail)
{
    if (disposed)
        return;
    const std::string id = std::to_string(songId);
    const std::string songPath = Format(Common::ApplicationPersistentPath(), id);
    // Every way a song can fail says so in the same short tip; the details go to the log.
    StringCallBack onFail([fail, id](const std::string& text) {
        if (fail)
            fail(text);
        TipNotice::ShowFailure(SongFailedTip, "the song " + id + " cannot be fetched: " + text);
    });
    // songIsLocal is an optional hook; while it is unset, no song counts as installed.
    if (songIsLocal && songIsLocal(songId)) {
        DownLoadAsset(Format(Common::StreamingAssets(), id), ObjectType::AudioClip, callBack, progress, onFail);
        return;
    }
    if (engine::FileSystem::IsFile(songPath)) {
        DownLoadAsset("file://" + songPath, ObjectType::AudioClip, callBack, progress, onFail);
        return;
    }
    const std::string base = SongServerBaseUrl();
    if (base.empty()) {
        engine::Log::Error("the song server is not set: songs.server_base_url");
        onFail("the song server is not set");
        return;
    }
    // The download can finish after the manager is gone, so the handler holds a handle and asks it
    // for the manager instead of keeping a bare pointer.
    engine::Handle<AssetBundleManager> self(this);
    ObjectCallBack onBytes([self, songId, songPath, callBack, progress, onFail](const std::any& result) {
        if (AssetBundleManager* manager = self.Get()) {
            const BytesObject* bytes = std::any_cast<BytesObject>(&result);
            manager->WriteSong(songId, songPath, bytes ? *bytes : nullptr, callBack, progress, onFail);
        }
    });
    // Asked for as bytes, not as a clip, so the body can be stored exactly as it arrived. The size
    // limit applies to this read alone; the other downloads here pass none.
    httpList.push_back(std::make_shared<AssetBundleLoadOperation>(base + "woodenfish/" + id + ".mp3", ObjectType::Bytes,
                                                                  onBytes, progress, onFail, SongMostBytes()));
}

// Checks the bytes by opening them as a clip, stores them, then delivers that same clip, so the
// first play needs no second read. If the check or the storing fails, only the fail handler is
// called.
void AssetBundleManager::WriteSong(int songId, const std::string& songPath, const BytesObject& bytes,
                                   const ObjectCallBack& callBack, const FloatCallBack& progress,
                                   const StringCallBack& fail)
{
    // Only a recording that plays is kept: an error page or a cut body served
    // with status 200 would otherwise be played, silent, on every later run.
    const std::string name = std::to_string(songId);
    // Missing or empty bytes are ruled out before a clip is opened on them.
    std::shared_ptr<engine::AudioClip> clip =
        bytes && !bytes->empty() ? engine::AudioClip::Stream(bytes, name) : nullptr;
    if (!clip || clip->Samples() == 0) {
        const std::string text = "the downloaded recording " + name + " is no audio; it is not kept";
        engine::Log::Error(text);
        if (fail)
            fail(text);
        return;
    }
    // Written whole under a temporary name, synced and renamed: a kill or a
    // power cut never leaves a truncated recording for later runs to play.
    std::string error;
    if (!engine::FileSystem::WriteAtomic(
            songPath, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error)) {
        engine::Log::Error("the song cannot be stored " + songPath + ": " + error);
        if (fail)
            fail(error);
        return;
    }
    if (progress)
        progress(1.0f);
    // Wrapped as the same shared pointer type that an AudioClip read delivers, so the caller's
    // cast works whichever source the song came from.
    if (callBack)
        callBack(std::any(clip));
}

void AssetBundleManager::OnUpdaten()
{
    // Last to first over the operations there at the start; operations appended
    // meanwhile (by a handler) are first polled next frame.
    for (std::size_t i = httpList.size(); i-- > 0;) {
        // With three operations, i runs 2, 1, 0. A handler at 2 that empties the list leaves 1 and
        // 0 beyond its end.
        if (i >= httpList.size())
            continue; // a handler cancelled the pending operations
        // Holding a shared pointer keeps the operation alive through its own Update, even if a
        // handler clears the list.
        std::shared_ptr<AssetBundleLoadOperation> operation = httpList[i];
        operation->Update();
        if (!operation->IsDone())
            continue;
        // Drops the request but not the result, which assetDic may still serve.
        operation->Dispose();
        // Looked up afresh, since a handler may have changed the list and i need not point at this
        // operation any more. Erasing it moves only entries behind it, which have had their turn
        // or are new.
        auto at = std::find(httpList.begin(), httpList.end(), operation);
        if (at != httpList.end())
            httpList.erase(at);
    }
}

// Cancels what is pending without calling any handler. Entries in assetDic stay, but without a
// result or a running request they do not count as cached, so the next DownLoadAsset for such a
// URL reads again.
void AssetBundleManager::DisposeDownRequest()
{
    for (std::size_t i = httpList.size(); i-- > 0;)
        httpList[i]->Dispose();
    httpList.clear();
}

void AssetBundleManager::Dispose()
{
    // Release also drops finished results, which Dispose on the operation would keep.
    for (auto& [url, operation] : assetDic)
        operation->Release();
    assetDic.clear();
    // Operations that are not in assetDic, such as those from HttpSend, are aborted by their
    // destructor when their last owner lets go.
    httpList.clear();
    disposed = true;
}
