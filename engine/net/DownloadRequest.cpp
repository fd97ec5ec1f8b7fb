/*
 * Carries one download from its address to a finished result: raw bytes, encoded audio or an asset
 * bundle. Send either reads a plain path on the spot or sets up a curl handle and gives it to
 * Downloads; OnBody then gathers the bytes and Finish turns curl's result into a status or an
 * error. Both ways meet in Complete, which builds what the request's kind asks for. Failures go
 * through Fail, so a request that is done with an empty error did end, though perhaps with a
 * status other than 200.
 */
#include "engine/net/DownloadRequest.h"

#include "engine/audio/AudioClip.h"
#include "engine/net/Downloads.h"
#include "engine/platform/SiteFiles.h"
#include "engine/resources/AssetBundle.h"

#include <curl/curl.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// curl may write up to CURL_ERROR_SIZE bytes into the buffer that Send hands it.
static_assert(CURL_ERROR_SIZE <= 256, "the error buffer is too small for curl");

// "scheme:..." with a scheme of letters, digits, "+", "-" and "."; a path starts otherwise.
bool HasScheme(const std::string& text)
{
    auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || text.find('/') < colon)
        return false;
    for (std::size_t i = 0; i < colon; ++i) {
        char c = text[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')))
            return false;
    }
    return true;
}

bool IsFileUrl(const std::string& url) { return url.size() >= 7 && curl_strnequal(url.c_str(), "file://", 7); }

// A plain path as a file read would take it: a relative one from the working folder.
std::string AbsolutePath(const std::string& path)
{
    // The overload with an error code does not throw when the working folder cannot be read.
    std::error_code ignored;
    return path.empty() || path[0] == '/' ? path : std::filesystem::absolute(path, ignored).string();
}

std::string Escape(unsigned char c)
{
    // The high four bits give the first digit and the low four the second: a space, 0x20, becomes
    // "%20".
    static const char* digits = "0123456789ABCDEF";
    return {'%', digits[c >> 4], digits[c & 15]};
}

} // namespace

std::string DownloadRequest::ToUrl(const std::string& pathOrUrl)
{
    std::string url;
    if (HasScheme(pathOrUrl)) {
        // Already a URL: only bytes curl would refuse are escaped.
        for (unsigned char c : pathOrUrl)
            url += (c <= ' ' || c >= 0x7f) ? Escape(c) : std::string(1, char(c));
        return url;
    }
    url = "file://";
    for (unsigned char c : AbsolutePath(pathOrUrl)) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || std::strchr("/-._~", c);
        url += plain && c ? std::string(1, char(c)) : Escape(c);
    }
    return url;
}

DownloadRequest::DownloadRequest(std::string url, DownloadKind kind, AudioType audioType)
    : url_(std::move(url)), kind_(kind), audioType_(audioType)
{
}

std::shared_ptr<DownloadRequest> DownloadRequest::Get(const std::string& url)
{
    // The audio type is a filler here and in GetAssetBundle: Complete reads it for the Audio kind
    // alone.
    return std::shared_ptr<DownloadRequest>(new DownloadRequest(url, DownloadKind::Memory, AudioType::Mpeg));
}

std::shared_ptr<DownloadRequest> DownloadRequest::GetAudioClip(const std::string& url, AudioType type)
{
    return std::shared_ptr<DownloadRequest>(new DownloadRequest(url, DownloadKind::Audio, type));
}

std::shared_ptr<DownloadRequest> DownloadRequest::GetAssetBundle(const std::string& url)
{
    return std::shared_ptr<DownloadRequest>(new DownloadRequest(url, DownloadKind::AssetBundle, AudioType::Mpeg));
}

// The curl handle holds plain pointers to this object and its error buffer, so the transfer must
// be stopped before they go.
DownloadRequest::~DownloadRequest() { Downloads::Stop(*this); }

void DownloadRequest::Send()
{
    if (sent_)
        return;
    // Set before anything can fail, so a request is sent once at most, even when that attempt ends
    // in an error.
    sent_ = true;
    std::string url;
    if (HasScheme(url_)) {
        url = ToUrl(url_);
    } else if (std::string away = SiteFiles::AddressOf(AbsolutePath(url_)); !away.empty()) {
        url = ToUrl(away); // an installed file this build keeps on its site
    } else {
        // Ends within this call: the request is done when Send returns, and Downloads takes no
        // part.
        ReadLocalFile();
        return;
    }
    isFile_ = IsFileUrl(url);
    CURL* easy = curl_easy_init();
    if (!easy) {
        Fail("the download cannot be created");
        return;
    }
    easy_ = easy;
    // curl copies string options, so the local url may go when Send returns. The error buffer and
    // the write data are kept as plain pointers and must outlive the transfer.
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError_.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &DownloadRequest::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Redirects stay on the network: a server cannot send us into local files.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (const std::string& authorities = Downloads::TrustedCertificates(); !authorities.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, authorities.c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 256L * 1024L);
    // Numbers are passed as long because curl_easy_setopt reads its variable argument as that
    // type. A timeout of 0 means no limit on the whole transfer.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(timeoutSeconds_) * 1000L);
    // Gives up when less than 1 byte per second arrives for stallSeconds_, so a long download that
    // keeps moving is not cut off. The same time bounds the connecting phase.
    if (stallSeconds_ > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long(stallSeconds_));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long(stallSeconds_));
    }
    std::string error;
    if (!Downloads::Start(*this, error)) {
        Downloads::Stop(*this);
        Fail(error);
    }
}

void DownloadRequest::Abort()
{
    if (done_)
        return;
    Downloads::Stop(*this);
    // Aborting a request that was not sent yet also keeps a later Send from starting it.
    sent_ = true;
    Fail("Request aborted");
}

float DownloadRequest::DownloadProgress() const
{
    if (done_)
        return error_.empty() ? 1.0f : 0.0f;
    // No handle means the request was not sent.
    if (!easy_)
        return 0.0f;
    curl_off_t expected = -1;
    curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    if (expected <= 0)
        return 0.0f;
    double fraction = double(received_) / double(expected);
    // The bytes received are counted after decompression, while the expected length is that of the
    // compressed transfer, so the fraction can pass 1 and is capped.
    return fraction > 1 ? 1.0f : float(fraction);
}

std::size_t DownloadRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self)
{
    auto* request = static_cast<DownloadRequest*>(self);
    std::size_t bytes = size * count;
    const std::uint64_t most = request->mostBytes_;
    // On the first piece the announced length can already rule the download out, before its bytes
    // are stored. A length that is unknown or zero skips both this check and the reservation.
    if (request->body_.empty()) {
        curl_off_t expected = -1;
        curl_easy_getinfo(static_cast<CURL*>(request->easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        if (most > 0 && expected > 0 && std::uint64_t(expected) > most) {
            request->tooLarge_ = true;
            return 0; // curl stops the transfer
        }
        // The server chooses this number, so memory is reserved ahead only below 2 GiB; a larger
        // body grows as it arrives.
        if (expected > 0 && expected < (curl_off_t(1) << 31))
            request->body_.reserve(std::size_t(expected));
    }
    // Needed even after the first check, as the length may be missing or count compressed bytes.
    // With a limit of 100 and 80 received, a piece of 30 makes 110 and stops the transfer. A limit
    // of 0 means none.
    if (most > 0 && request->received_ + bytes > most) {
        request->tooLarge_ = true;
        request->body_ = {};
        return 0;
    }
    request->body_.insert(request->body_.end(), data, data + bytes);
    request->received_ += bytes;
    return bytes;
}

void DownloadRequest::Fail(std::string text)
{
    // The text must not stay empty: DownloadProgress takes an empty error on a finished request
    // for success.
    error_ = text.empty() ? std::string("the download failed") : std::move(text);
    done_ = true;
}

// A plain path is read at Send, without curl (which a run on local data then
// never loads); the request is done at once, as curl would end it.
void DownloadRequest::ReadLocalFile()
{
    isFile_ = true;
    std::error_code ignored;
    const std::string path = AbsolutePath(url_);
    std::ifstream file(path, std::ios::binary);
    // Opening a directory as a stream can succeed on some systems, hence the separate test.
    if (!file || std::filesystem::is_directory(path, ignored)) {
        Fail("Couldn't open file " + path);
        return;
    }
    body_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) {
        body_.clear();
        Fail("Couldn't read file " + path);
        return;
    }
    received_ = body_.size();
    Complete(200);
}

void DownloadRequest::Finish(int curlCode)
{
    auto code = static_cast<CURLcode>(curlCode);
    auto* easy = static_cast<CURL*>(easy_);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // A body refused by OnBody arrives here as a curl write error, so tooLarge_ is looked at first
    // to name the real cause. Otherwise curl's detailed text is preferred, and the general one
    // serves when the buffer is empty.
    if (code != CURLE_OK) {
        responseCode_ = status;
        body_ = {};
        if (tooLarge_)
            Fail("the download is larger than " + std::to_string(mostBytes_) + " bytes: " + url_);
        else
            Fail(curlError_[0] ? std::string(curlError_.data()) : std::string(curl_easy_strerror(code)));
        return;
    }
    Complete(isFile_ ? 200 : status);
}

void DownloadRequest::Complete(long status)
{
    responseCode_ = status;
    done_ = true;
    // A 404, for example, ends here: done, no error text, its body kept, and no audio or bundle
    // built.
    if (responseCode_ != 200)
        return;
    if (kind_ == DownloadKind::Audio) {
        auto audio = std::make_shared<EncodedAudio>();
        audio->type = audioType_;
        audio->url = url_;
        audio->bytes = std::move(body_);
        body_.clear();
        audio_ = std::move(audio);
    } else if (kind_ == DownloadKind::AssetBundle) {
        std::string error;
        // The bytes move into the bundle and are no longer in body_. If loading fails, Fail turns
        // the finished request into a failed one although its status stays 200.
        bundle_ = AssetBundle::LoadFromMemory(std::move(body_), error);
        body_.clear();
        if (!bundle_)
            Fail(error);
    }
}

std::shared_ptr<const EncodedAudio> DownloadRequest::Audio() const { return audio_; }

std::shared_ptr<AudioClip> DownloadRequest::AudioClip() const
{
    // Built on the first call and kept, so later calls return the same clip. Before the audio has
    // arrived, or for another kind of request, the result is null.
    if (!clip_ && audio_) {
        std::string name = url_.substr(url_.find_last_of('/') + 1);
        // The clip shares the downloaded bytes and decodes them as it plays.
        engine::AudioClip::Bytes bytes(audio_, &audio_->bytes);
        // The clip is named after the last part of the address without its extension:
        // ".../music/song.mp3" gives "song". A name without a dot is kept whole.
        clip_ = engine::AudioClip::Stream(std::move(bytes), name.substr(0, name.rfind('.')));
    }
    return clip_;
}

} // namespace engine
