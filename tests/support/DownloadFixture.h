#pragma once
// Downloads against the loopback HTTPS server: a trusted certificate for the
// server and a temporary folder for local files. Waits on the server run the
// frame driver until a condition holds with a wall-clock limit (WallClock),
// which only keeps a broken test from hanging; nothing is timed.
#include "FrameDriver.h"
#include "LoopbackHttpsServer.h"
#include "TempFolder.h"

#include "engine/net/DownloadRequest.h"
#include "engine/net/Downloads.h"

#include <gtest/gtest.h>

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

    TempFolder folder;
    TestCertificate certificate;
    LoopbackHttpsServer server{certificate};
    std::string trustFile;

private:
    std::string savedTrust;
};
