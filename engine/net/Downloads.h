#pragma once
// HTTP downloads and local-file reads for the whole process: one libcurl multi
// handle on the main thread (no threads of ours; name resolution runs in
// curl's own resolver). The frame loop advances it once per frame, reading on
// for a few milliseconds while data flows, and lets it read in the frame's
// remainder, which the loop would otherwise sleep through. A request changes
// state only there, so what reads a request in a frame sees one state all along.
//
// Server certificates are always verified against the system's trust store.
// A private server or a test adds its own certificate authority with
// SetTrustedCertificates; verification itself cannot be switched off.
#include <chrono>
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
    // Spends the time until `until` waiting on the running transfers and
    // reading what arrives; returns at once when nothing runs. The frame loop
    // calls it where it would rest before the next frame.
    static void ReadUntil(std::chrono::steady_clock::time_point until);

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
