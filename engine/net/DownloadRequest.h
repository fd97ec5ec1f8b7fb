#pragma once
// One download: a GET into memory, a recording, or an asset bundle, from an
// https:// or http:// address or a local file (a file:// URL or a plain path),
// all through the same request. Make it, Send it, then read its state once per
// frame: IsDone, Error, ResponseCode, DownloadProgress. It advances only inside
// Downloads::Advance, never blocks, and is aborted when the last owner drops it;
// only a plain path is read at Send, done at once (local data needs no curl).
//
// An HTTP status other than 200 is no error: the request is done, the status is
// in ResponseCode and the body is kept. Errors are failures to get an answer at
// all (no connection, time-out, refused certificate, unreadable file, abort,
// a bundle that cannot be opened), with curl's own text where curl has one.
#include "engine/core/Handle.h"
#include "engine/net/EncodedAudio.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetBundle;
class AudioClip;

enum class DownloadKind { Memory, Audio, AssetBundle };

class DownloadRequest : public Tracked {
public:
    static std::shared_ptr<DownloadRequest> Get(const std::string& url);
    static std::shared_ptr<DownloadRequest> GetAudioClip(const std::string& url, AudioType type);
    static std::shared_ptr<DownloadRequest> GetAssetBundle(const std::string& url);

    DownloadRequest(const DownloadRequest&) = delete;
    DownloadRequest& operator=(const DownloadRequest&) = delete;
    ~DownloadRequest() override;

    const std::string& Url() const { return url_; }
    DownloadKind Kind() const { return kind_; }

    // Whole seconds the request may take from Send to its last byte; 0: no limit.
    // Takes effect at Send.
    void SetTimeout(int seconds) { timeoutSeconds_ = seconds < 0 ? 0 : seconds; }
    int Timeout() const { return timeoutSeconds_; }
    // Whole seconds without a byte after which a transfer that stalls fails,
    // long before its time-out; 0: no such limit. Takes effect at Send.
    void SetStallSeconds(int seconds) { stallSeconds_ = seconds < 0 ? 0 : seconds; }
    // The most bytes the body may have; a larger one (announced or received)
    // fails without being kept. 0: no limit. Takes effect at Send.
    void SetMostBytes(std::uint64_t bytes) { mostBytes_ = bytes; }

    // Starts the transfer. A request is sent once; a request that cannot start
    // is done at once with the reason in Error.
    void Send();
    // Stops a running transfer: done, with the error "Request aborted".
    void Abort();

    bool IsSent() const { return sent_; }
    bool IsDone() const { return done_; }
    bool HasError() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    // The HTTP status of the answer; 200 for a local file that was read; 0 while
    // no answer has arrived or when the request failed before one did.
    long ResponseCode() const { return responseCode_; }
    // 0 to 1: bytes received over the announced size (0 while the size is
    // unknown), 1 once the transfer ended without error.
    float DownloadProgress() const;
    std::uint64_t DownloadedBytes() const { return received_; }

    // The body received so far (the whole body once done).
    const std::vector<std::uint8_t>& Data() const { return body_; }
    // Moves the body out; Data() is empty afterwards.
    std::vector<std::uint8_t> TakeData() { return std::move(body_); }
    std::string Text() const { return std::string(body_.begin(), body_.end()); }

    // Audio requests that finished without error: the undecoded recording.
    std::shared_ptr<const EncodedAudio> Audio() const;
    // The recording as a clip (once; later calls answer the same clip), streamed from the bytes;
    // nullptr with a logged message when it does not decode.
    std::shared_ptr<engine::AudioClip> AudioClip() const;

    // Bundle requests that finished without error: the opened bundle.
    std::shared_ptr<AssetBundle> Bundle() const { return bundle_; }

    // A URL for curl: URLs with a scheme pass unchanged (spaces escaped), a plain
    // path becomes a file:// URL with its bytes escaped as needed.
    static std::string ToUrl(const std::string& pathOrUrl);

private:
    friend class Downloads;
    DownloadRequest(std::string url, DownloadKind kind, AudioType audioType);

    // Called by Downloads when curl is done with the transfer.
    void Finish(int curlCode);
    void ReadLocalFile();
    // The answer arrived with this status: the body becomes the result.
    void Complete(long status);
    void Fail(std::string text);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);

    std::string url_;
    DownloadKind kind_;
    AudioType audioType_;
    int timeoutSeconds_ = 0;
    int stallSeconds_ = 0;
    std::uint64_t mostBytes_ = 0;
    bool tooLarge_ = false; // the body passed mostBytes_, so the transfer was stopped
    bool sent_ = false;
    bool done_ = false;
    bool isFile_ = false;
    std::string error_;
    long responseCode_ = 0;
    std::vector<std::uint8_t> body_;
    std::uint64_t received_ = 0;
    std::shared_ptr<const EncodedAudio> audio_;
    mutable std::shared_ptr<engine::AudioClip> clip_;
    std::shared_ptr<AssetBundle> bundle_;

    void* easy_ = nullptr;                 // the curl easy handle while it runs
    std::array<char, 256> curlError_{};    // curl's CURLOPT_ERRORBUFFER (CURL_ERROR_SIZE)
};

} // namespace engine
