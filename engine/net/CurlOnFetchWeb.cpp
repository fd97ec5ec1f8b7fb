// The part of libcurl the downloads use, answered by the browser: http(s)
// through the page's fetch (emscripten_fetch, asynchronous, no threads), file://
// from the page's file system. A transfer's body reaches the write function
// in one piece once it has all arrived; the multi handle never waits, as a
// page's frame must not.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <emscripten/fetch.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using WriteFunction = std::size_t (*)(char*, std::size_t, std::size_t, void*);

// A transfer goes from Made to Running when it is added to a multi handle, then to Arrived or
// Failed once its outcome is known, and to Reported when Deliver has queued its message. Reported
// keeps curl_multi_perform from delivering it twice.
enum class Stage { Made, Running, Arrived, Failed, Reported };

// What a CURL* points at in this build. Its address is also the fetch's userData, so the callbacks
// write straight into it.
struct Easy {
    std::string url;
    WriteFunction write = nullptr;
    void* writeData = nullptr;
    char* errorBuffer = nullptr;
    long timeoutMs = 0;
    Stage stage = Stage::Made;
    long status = 0;
    std::vector<char> body;
    std::string error;
    // Set while the browser holds the request. Both callbacks clear it before they close the
    // fetch, so curl_easy_cleanup does not close it a second time.
    emscripten_fetch_t* fetch = nullptr;
};

// What a CURLM* points at. It does not own the handles: removing one leaves the Easy alive until
// curl_easy_cleanup.
struct Multi {
    std::set<Easy*> handles;
    std::deque<CURLMsg> messages;
    // Storage behind the pointer curl_multi_info_read returns, as the message itself has left the
    // queue by then.
    CURLMsg current{};
};

// Turns percent escapes back into bytes: in "a%20b" the two digits after the "%" read as
// hexadecimal 20, which is 32, a space. A "%" with fewer than two characters after it is copied as
// it stands.
std::string Unescaped(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Reads the whole file inside Start, so the transfer is already Arrived or Failed when
// curl_multi_add_handle returns; the next curl_multi_perform delivers it.
void ReadFile(Easy& easy)
{
    std::string path = Unescaped(easy.url.substr(std::strlen("file://")));
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        easy.stage = Stage::Failed;
        easy.error = "Couldn't open file " + path;
        return;
    }
    easy.body.assign(std::istreambuf_iterator<char>(in), {});
    easy.status = 0; // as libcurl answers for file://
    easy.stage = Stage::Arrived;
}

// Only stores the answer; the write function is called later, from curl_multi_perform. The body is
// copied because closing the fetch frees its data.
void Arrived(emscripten_fetch_t* fetch)
{
    auto* easy = static_cast<Easy*>(fetch->userData);
    easy->status = fetch->status;
    easy->body.assign(fetch->data, fetch->data + fetch->numBytes);
    easy->stage = Stage::Arrived;
    easy->fetch = nullptr;
    emscripten_fetch_close(fetch);
}

// Status 0 means that no HTTP answer came at all, and only then is the transfer Failed. A 404
// becomes Arrived with its status and body, so the caller sees it as a finished transfer and has
// to look at the response code.
void Failed(emscripten_fetch_t* fetch)
{
    auto* easy = static_cast<Easy*>(fetch->userData);
    easy->status = fetch->status;
    // A server's answer other than 200 is still an answer.
    if (fetch->status > 0) {
        easy->body.assign(fetch->data, fetch->data + fetch->numBytes);
        easy->stage = Stage::Arrived;
    } else {
        easy->stage = Stage::Failed;
        easy->error = std::string("Could not fetch ") + easy->url;
    }
    easy->fetch = nullptr;
    emscripten_fetch_close(fetch);
}

void Start(Easy& easy)
{
    easy.stage = Stage::Running;
    if (StartsWith(easy.url, "file://")) {
        ReadFile(easy);
        return;
    }
    // The refused address still goes through Deliver, which reports it as CURLE_COULDNT_CONNECT
    // with this text in the error buffer.
    if (!StartsWith(easy.url, "https://") && !StartsWith(easy.url, "http://")) {
        easy.stage = Stage::Failed;
        easy.error = "Protocol not supported: " + easy.url;
        return;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    // Without this attribute the success callback would find no body in fetch->data.
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = unsigned(easy.timeoutMs);
    attr.userData = &easy;
    attr.onsuccess = &Arrived;
    attr.onerror = &Failed;
    easy.fetch = emscripten_fetch(&attr, easy.url.c_str());
}

// Hands what arrived to the write function; queues the transfer's end.
void Deliver(Multi& multi, Easy& easy)
{
    // The result is settled first, since the write function can still turn an arrived body into a
    // failure by taking fewer bytes than it was offered. An empty body skips the write function
    // and counts as a success.
    CURLcode result = CURLE_OK;
    if (easy.stage == Stage::Failed) {
        result = StartsWith(easy.url, "file://") ? CURLE_FILE_COULDNT_READ_FILE : CURLE_COULDNT_CONNECT;
    } else if (!easy.body.empty() && easy.write &&
               easy.write(easy.body.data(), 1, easy.body.size(), easy.writeData) != easy.body.size()) {
        result = CURLE_WRITE_ERROR;
        easy.error = "Failure writing output to destination";
    }
    if (result != CURLE_OK && easy.errorBuffer)
        std::snprintf(easy.errorBuffer, CURL_ERROR_SIZE, "%s", easy.error.c_str());
    // Empties the body now that the write function has had its chance at it; the handle itself may
    // live on for a while.
    easy.body.clear();
    easy.stage = Stage::Reported;
    CURLMsg message{};
    message.msg = CURLMSG_DONE;
    message.easy_handle = reinterpret_cast<CURL*>(&easy);
    message.data.result = result;
    multi.messages.push_back(message);
}

} // namespace

extern "C" {

CURLcode curl_global_init(long) { return CURLE_OK; }

CURL* curl_easy_init() { return reinterpret_cast<CURL*>(new Easy); }

void curl_easy_cleanup(CURL* handle)
{
    auto* easy = reinterpret_cast<Easy*>(handle);
    if (!easy)
        return;
    if (easy->fetch)
        emscripten_fetch_close(easy->fetch); // aborts it; no callback follows
    delete easy;
}

// Options without a case are accepted and report success, so the caller can set the same options
// here as with libcurl. The type read by va_arg must match what the caller passes: the timeout has
// to be a long, not an int.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...)
{
    auto* easy = reinterpret_cast<Easy*>(handle);
    va_list args;
    va_start(args, option);
    switch (option) {
    case CURLOPT_URL: easy->url = va_arg(args, const char*); break;
    case CURLOPT_WRITEFUNCTION: easy->write = va_arg(args, WriteFunction); break;
    case CURLOPT_WRITEDATA: easy->writeData = va_arg(args, void*); break;
    case CURLOPT_ERRORBUFFER: easy->errorBuffer = va_arg(args, char*); break;
    case CURLOPT_TIMEOUT_MS: easy->timeoutMs = va_arg(args, long); break;
    default: break; // redirects, certificates and encodings are the browser's
    }
    va_end(args);
    return CURLE_OK;
}

// The length is always reported as -1, unknown. Callers therefore get no progress from it and
// cannot refuse a body by its announced size before it arrives.
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...)
{
    auto* easy = reinterpret_cast<Easy*>(handle);
    va_list args;
    va_start(args, info);
    CURLcode code = CURLE_OK;
    if (info == CURLINFO_RESPONSE_CODE)
        *va_arg(args, long*) = easy->status;
    else if (info == CURLINFO_CONTENT_LENGTH_DOWNLOAD_T)
        *va_arg(args, curl_off_t*) = -1;
    else
        code = CURLE_UNKNOWN_OPTION;
    va_end(args);
    return code;
}

const char* curl_easy_strerror(CURLcode code)
{
    switch (code) {
    case CURLE_OK: return "No error";
    case CURLE_COULDNT_CONNECT: return "Could not fetch the address";
    case CURLE_FILE_COULDNT_READ_FILE: return "Couldn't read a file:// file";
    case CURLE_WRITE_ERROR: return "Failed writing received data";
    default: return "Transfer failed";
    }
}

CURLM* curl_multi_init() { return reinterpret_cast<CURLM*>(new Multi); }

// The request starts here, not at the first curl_multi_perform, so the options must be set before
// the handle is added. Adding a handle the set already holds starts nothing.
CURLMcode curl_multi_add_handle(CURLM* handle, CURL* easyHandle)
{
    auto* multi = reinterpret_cast<Multi*>(handle);
    auto* easy = reinterpret_cast<Easy*>(easyHandle);
    if (!multi->handles.insert(easy).second)
        return CURLM_ADDED_ALREADY;
    Start(*easy);
    return CURLM_OK;
}

// Queued messages of the handle go too; otherwise curl_multi_info_read could return one whose Easy
// has since been deleted. Remove a handle before cleaning it up, as the set keeps a plain pointer.
CURLMcode curl_multi_remove_handle(CURLM* handle, CURL* easyHandle)
{
    auto* multi = reinterpret_cast<Multi*>(handle);
    multi->handles.erase(reinterpret_cast<Easy*>(easyHandle));
    std::erase_if(multi->messages, [easyHandle](const CURLMsg& m) { return m.easy_handle == easyHandle; });
    return CURLM_OK;
}

// Delivers what has ended since the last call and counts what is still under way. With one
// transfer Arrived and two Running, it queues one message and sets running to 2.
CURLMcode curl_multi_perform(CURLM* handle, int* running)
{
    auto* multi = reinterpret_cast<Multi*>(handle);
    int left = 0;
    for (Easy* easy : multi->handles) {
        if (easy->stage == Stage::Arrived || easy->stage == Stage::Failed)
            Deliver(*multi, *easy);
        else if (easy->stage == Stage::Running)
            ++left;
    }
    if (running)
        *running = left;
    return CURLM_OK;
}

// Returns at once whatever the timeout. The fetch callbacks run when control is back with the
// browser, so a loop that polls until a transfer ends would keep that end from coming.
CURLMcode curl_multi_poll(CURLM*, struct curl_waitfd*, unsigned int, int, int* ready)
{
    if (ready)
        *ready = 0; // a page's frame never waits: the answers come between frames
    return CURLM_OK;
}

CURLMsg* curl_multi_info_read(CURLM* handle, int* left)
{
    auto* multi = reinterpret_cast<Multi*>(handle);
    if (multi->messages.empty()) {
        *left = 0;
        return nullptr;
    }
    // The copy lasts until the next call overwrites it, so the caller must use the message before
    // asking for another. The number left excludes the one returned: with three queued, the first
    // call gives 2.
    multi->current = multi->messages.front();
    multi->messages.pop_front();
    *left = int(multi->messages.size());
    return &multi->current;
}

const char* curl_multi_strerror(CURLMcode code) { return code == CURLM_OK ? "No error" : "Multi handle error"; }

int curl_strnequal(const char* a, const char* b, size_t n) { return strncasecmp(a, b, n) == 0; }

} // extern "C"
