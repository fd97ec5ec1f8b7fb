#pragma once
// Downloads against the loopback HTTPS server: a trusted certificate for the
// server, a temporary folder for local files, and frames that advance the
// downloads. Frames run until a condition holds; the wall-clock limit only
// keeps a broken test from hanging, nothing is timed.
#include "engine/net/DownloadRequest.h"
#include "engine/net/Downloads.h"
#include "engine/storage/TempFolder.h"
#include "engine/net/LoopbackHttpsServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class DownloadFixture {
protected:
    DownloadFixture()
    {
        trustFile = folder / "trusted.pem";
        certificate.WritePem(trustFile);
        savedTrust = engine::Downloads::TrustedCertificates();
        engine::Downloads::SetTrustedCertificates(trustFile);
    }
    ~DownloadFixture() { engine::Downloads::SetTrustedCertificates(savedTrust); }

    // Advances the downloads (and whatever `frame` adds) until `done` holds.
    static bool RunUntil(const std::function<bool()>& done, const std::function<void()>& frame = {})
    {
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            engine::Downloads::Advance();
            if (frame)
                frame();
        }
        return true;
    }

    TempFolder folder;
    TestCertificate certificate;
    LoopbackHttpsServer server{certificate};
    std::string trustFile;

private:
    std::string savedTrust;
};
