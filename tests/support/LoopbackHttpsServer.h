#pragma once
// An HTTPS server on 127.0.0.1 for download tests, on a port of its own, with a
// certificate made here by OpenSSL: a self-signed EC key for "127.0.0.1" and
// "localhost" that the test trusts through Downloads::SetTrustedCertificates
// (or, for the bad-certificate cases, does not). Bodies are served from a table
// of paths; every request is counted; a stalled path answers only when released;
// a cut path announces its length and sends less, an unsized one sends part of
// its body in chunks.
#include <httplib.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

class TestCertificate {
public:
    TestCertificate()
    {
        key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
        certificate = X509_new();
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), long(++serials));
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600L * 24);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate, name);
        AddExtension(NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        AddExtension(NID_basic_constraints, "critical,CA:TRUE");
        X509_sign(certificate, key, EVP_sha256());
    }
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;
    ~TestCertificate()
    {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }

    // Writes the certificate as PEM, to trust it.
    bool WritePem(const std::string& path) const
    {
        FILE* file = std::fopen(path.c_str(), "w");
        if (!file)
            return false;
        bool written = PEM_write_X509(file, certificate) == 1;
        return std::fclose(file) == 0 && written;
    }

    X509* certificate = nullptr;
    EVP_PKEY* key = nullptr;

private:
    void AddExtension(int nid, const char* value)
    {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
    static inline std::atomic<int> serials{0};
};

class LoopbackHttpsServer {
public:
    explicit LoopbackHttpsServer(const TestCertificate& certificate) : server(certificate.certificate, certificate.key)
    {
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock<std::mutex> guard(lock);
            ++requests[request.path];
            if (stalled.count(request.path)) {
                // Holds the answer back until ReleaseStalled (or the server's end).
                released.wait(guard, [this] { return stallsReleased; });
            }
            auto found = routes.find(request.path);
            if (found == routes.end()) {
                response.status = 404;
                response.set_content("not here", "text/plain");
                return;
            }
            response.status = found->second.status;
            const Route& route = found->second;
            if (route.sent == std::string::npos) {
                response.set_content(route.body, "application/octet-stream");
            } else if (route.announced) {
                // The whole length announced, a part sent, the connection closed.
                response.set_content_provider(route.body.size(), "application/octet-stream",
                                              [body = route.body, sent = route.sent](size_t offset, size_t, httplib::DataSink& sink) {
                                                  if (offset < sent)
                                                      sink.write(body.data() + offset, sent - offset);
                                                  return offset < sent;
                                              });
            } else {
                // No length: a part sent in chunks, then the end, as if it were all.
                response.set_chunked_content_provider("application/octet-stream",
                                                      [part = route.body.substr(0, route.sent)](size_t, httplib::DataSink& sink) {
                                                          sink.write(part.data(), part.size());
                                                          sink.done();
                                                          return true;
                                                      });
            }
        });
        // One request per connection: a kept-alive connection would hold a worker
        // (and the server's stop) for its whole idle time.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Until the accept loop runs, stop() would not reach it; the wait is for
        // the thread to start, nothing else.
        while (port > 0 && !server.is_running())
            std::this_thread::yield();
    }
    LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
    LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;
    ~LoopbackHttpsServer()
    {
        ReleaseStalled();
        server.stop();
        if (thread.joinable())
            thread.join();
    }

    bool Valid() const { return port > 0 && server.is_valid(); }

    void Serve(const std::string& path, std::string body, int status = 200)
    {
        std::lock_guard<std::mutex> guard(lock);
        routes[path] = {std::move(body), status};
    }
    // Announces `body`'s length but sends only its first `sent` bytes and closes.
    void ServeCut(const std::string& path, std::string body, size_t sent)
    {
        std::lock_guard<std::mutex> guard(lock);
        routes[path] = {std::move(body), 200, sent, true};
    }
    // Sends the first `sent` bytes of `body` with no length, and ends as if that were all.
    void ServeUnsized(const std::string& path, std::string body, size_t sent)
    {
        std::lock_guard<std::mutex> guard(lock);
        routes[path] = {std::move(body), 200, sent, false};
    }
    // Requests of `path` get no answer until ReleaseStalled.
    void Stall(const std::string& path)
    {
        std::lock_guard<std::mutex> guard(lock);
        stalled.insert(path);
    }
    void ReleaseStalled()
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            stallsReleased = true;
        }
        released.notify_all();
    }
    int Requests(const std::string& path) const
    {
        std::lock_guard<std::mutex> guard(lock);
        auto found = requests.find(path);
        return found == requests.end() ? 0 : found->second;
    }
    std::string Base() const { return "https://127.0.0.1:" + std::to_string(port) + "/"; }
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port) + path; }

private:
    struct Route {
        std::string body;
        int status = 200;
        size_t sent = std::string::npos; // bytes sent of the body; npos: all of it
        bool announced = true;           // the body's whole length is announced
    };
    httplib::SSLServer server;
    int port = -1;
    std::thread thread;
    mutable std::mutex lock;
    std::map<std::string, Route> routes;
    std::map<std::string, int> requests;
    std::set<std::string> stalled;
    std::condition_variable released;
    bool stallsReleased = false;
};
