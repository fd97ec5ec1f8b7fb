// libcurl is opened the first time a transfer needs it, not at start-up: it
// brings two dozen libraries and a TLS stack whose loading costs start-up
// time and memory that a run on local data never uses. The functions the
// downloads call are defined here and forward to libcurl's own.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "engine/core/Log.h"

#include <dlfcn.h>

#include <cstdarg>
#include <string>

namespace {

// The same library the headers describe (libcurl4, OpenSSL flavour).
constexpr const char* CurlLibrary = "libcurl.so.4";

void* Library()
{
    static void* handle = [] {
        void* opened = dlopen(CurlLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!opened)
            engine::Log::Error(std::string("Cannot load ") + CurlLibrary + ": " + dlerror());
        return opened;
    }();
    return handle;
}

template <class Function>
Function Find(const char* name)
{
    void* library = Library();
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

} // namespace

// Each forward looks its function up once; without libcurl it answers a failure.
#define CURL_FORWARD(result, name, parameters, arguments, failure)                       \
    result name parameters                                                               \
    {                                                                                    \
        static const auto real = Find<decltype(&name)>(#name);                           \
        return real ? real arguments : failure;                                          \
    }

extern "C" {

CURL_FORWARD(CURLcode, curl_global_init, (long flags), (flags), CURLE_FAILED_INIT)
CURL_FORWARD(CURL*, curl_easy_init, (void), (), nullptr)
CURL_FORWARD(const char*, curl_easy_strerror, (CURLcode code), (code), "libcurl is not available")
CURL_FORWARD(int, curl_strnequal, (const char* a, const char* b, size_t length), (a, b, length), 0)
CURL_FORWARD(CURLM*, curl_multi_init, (void), (), nullptr)
CURL_FORWARD(CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL* easy), (multi, easy), CURLM_INTERNAL_ERROR)
CURL_FORWARD(CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL* easy), (multi, easy), CURLM_INTERNAL_ERROR)
CURL_FORWARD(CURLMcode, curl_multi_perform, (CURLM * multi, int* running), (multi, running), CURLM_INTERNAL_ERROR)
CURL_FORWARD(CURLMsg*, curl_multi_info_read, (CURLM * multi, int* left), (multi, left), nullptr)
CURL_FORWARD(CURLMcode, curl_multi_poll,
             (CURLM * multi, struct curl_waitfd* extra, unsigned int count, int timeoutMs, int* ready),
             (multi, extra, count, timeoutMs, ready), CURLM_INTERNAL_ERROR)
CURL_FORWARD(CURLMcode, curl_multi_wait,
             (CURLM * multi, struct curl_waitfd* extra, unsigned int count, int timeoutMs, int* ready),
             (multi, extra, count, timeoutMs, ready), CURLM_INTERNAL_ERROR)
CURL_FORWARD(CURLMcode, curl_multi_wakeup, (CURLM * multi), (multi), CURLM_INTERNAL_ERROR)
CURL_FORWARD(CURLMcode, curl_multi_cleanup, (CURLM * multi), (multi), CURLM_INTERNAL_ERROR)
CURL_FORWARD(const char*, curl_multi_strerror, (CURLMcode code), (code), "libcurl is not available")

void curl_easy_cleanup(CURL* easy)
{
    static const auto real = Find<decltype(&curl_easy_cleanup)>("curl_easy_cleanup");
    if (real)
        real(easy);
}

void curl_global_cleanup(void)
{
    static const auto real = Find<decltype(&curl_global_cleanup)>("curl_global_cleanup");
    if (real)
        real();
}

// The one value after the option, passed on as the type its option number
// says: a long, a pointer (data or function) or a curl_off_t.
CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...)
{
    static const auto real = Find<decltype(&curl_easy_setopt)>("curl_easy_setopt");
    if (!real)
        return CURLE_FAILED_INIT;
    va_list values;
    va_start(values, option);
    CURLcode code;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        code = real(easy, option, va_arg(values, long));
    else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB)
        code = real(easy, option, va_arg(values, curl_off_t));
    else
        code = real(easy, option, va_arg(values, void*));
    va_end(values);
    return code;
}

// Every query passes one pointer to the answer.
CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...)
{
    static const auto real = Find<decltype(&curl_easy_getinfo)>("curl_easy_getinfo");
    if (!real)
        return CURLE_FAILED_INIT;
    va_list values;
    va_start(values, info);
    CURLcode code = real(easy, info, va_arg(values, void*));
    va_end(values);
    return code;
}

} // extern "C"
