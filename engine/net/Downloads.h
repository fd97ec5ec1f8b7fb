#pragma once
// HTTP downloads and local-file reads for the whole process: one libcurl multi
// handle, advanced once per frame from the frame loop (no threads of ours;
// name resolution runs in curl's own resolver). While data flows, a frame's
// advance keeps reading for a few milliseconds; otherwise it never waits. A request
// changes state only inside Advance, so everything that reads a request sees a
// state that holds for the whole frame.
//
// Server certificates are always verified against the system's trust store.
// A private server or a test adds its own certificate authority with
// SetTrustedCertificates; verification itself cannot be switched off.
#include <cstddef>
#include <string>

namespace engine {

class DownloadRequest;

class Downloads {
public:
    // Moves every running request on: what has arrived, and while bytes keep
    // coming, what arrives within a budget of a few milliseconds. Cheap when
    // nothing runs or nothing arrives. Called by the frame loop; tests call it themselves.
    static void Advance();
    // Requests sent and not yet finished.
    static std::size_t ActiveCount();

    // A PEM file of certificate authorities to trust instead of the system's
    // store, for requests sent from now on; empty: the system's store.
    static void SetTrustedCertificates(const std::string& pemFile);
    static const std::string& TrustedCertificates();

private:
    friend class DownloadRequest;
    static bool Start(DownloadRequest& request, std::string& error);
    static void Stop(DownloadRequest& request);
    // Hands every finished transfer to its request; answers how many finished.
    static std::size_t FinishDone();
};

} // namespace engine
