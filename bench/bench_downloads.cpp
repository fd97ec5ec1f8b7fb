// Downloads polled once per frame. A 10 MB file over loopback HTTPS read the
// way the app reads it (AssetBundleManager::DownLoadAsset, the downloads
// advanced and the loader polled once per 90 Hz frame, the rest of the frame
// spent as the frame loop spends it, reading what arrives) against the curl program downloading the same file from the
// same server; the ratio of the two times is printed. Then the cost of one
// frame's polling: no request, one request whose server has not answered yet,
// and one request receiving at full speed.
//
//   build/bench/bench_downloads [--figure-rounds N]
// (--figure-rounds: only N alternating rounds, one line each, for bench/figures.sh)
#include "app/core/MonoUpdateManager.h"
#include "app/resources/AssetBundleManager.h"
#include "engine/core/Log.h"
#include "engine/net/DownloadRequest.h"
#include "engine/net/Downloads.h"
#include "support/LoopbackHttpsServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto FrameTime = std::chrono::nanoseconds(1'000'000'000 / 90);
constexpr std::size_t FileSize = 10 * 1024 * 1024;

struct Setup {
    TestCertificate certificate;
    LoopbackHttpsServer server{certificate};
    std::string trustFile;
    Setup()
    {
        trustFile = (std::filesystem::temp_directory_path() / "woodenfish-bench-trust.pem").string();
        certificate.WritePem(trustFile);
        engine::Downloads::SetTrustedCertificates(trustFile);
        std::string body(FileSize, '\0');
        std::mt19937 random(7);
        for (char& c : body)
            c = char(random());
        server.Serve("/ten.bin", std::move(body));
        server.Serve("/small", "x");
        server.Stall("/stalled");
    }
};

Setup& TheSetup()
{
    static Setup setup;
    return setup;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct PolledRun {
    double seconds = 0;
    long frames = 0;
    double meanPollUs = 0, maxPollUs = 0; // one frame's Advance + loader poll
};

// The app's way: DownLoadAsset, then once per 90 Hz frame advance the downloads
// and poll the loader; the rest of the frame goes to the transfer, as in the
// frame loop's rest.
PolledRun PolledDownload()
{
    AssetBundleManager::ResetForTests();
    MonoUpdateManager::updateAction = nullptr;
    bool done = false;
    std::size_t received = 0;
    const auto start = Clock::now();
    AssetBundleManager::Instance().HttpSend(TheSetup().server.Url("/ten.bin"), ObjectType::Bytes,
                                            ObjectCallBack([&](const std::any& o) {
                                                received = std::any_cast<BytesObject>(o)->size();
                                                done = true;
                                            }));
    PolledRun run;
    double pollTotal = 0;
    auto frameStart = start;
    while (!done) {
        auto pollStart = Clock::now();
        engine::Downloads::Advance();
        MonoUpdateManager::updateAction();
        double us = Seconds(Clock::now() - pollStart) * 1e6;
        pollTotal += us;
        run.maxPollUs = std::max(run.maxPollUs, us);
        ++run.frames;
        frameStart += FrameTime;
        // The rest of the frame as the frame loop spends it.
        engine::Downloads::ReadUntil(frameStart);
        std::this_thread::sleep_until(frameStart);
    }
    run.seconds = Seconds(Clock::now() - start);
    run.meanPollUs = pollTotal / double(run.frames);
    if (received != FileSize) {
        std::fprintf(stderr, "the download delivered %zu bytes\n", received);
        std::exit(1);
    }
    return run;
}

// A 10 MB local file through the same request: curl reads a file:// URL whole
// inside one poll, so that frame carries the read.
double LocalFilePollMs()
{
    const std::string path = (std::filesystem::temp_directory_path() / "woodenfish-bench-ten.bin").string();
    {
        std::string body(FileSize, 'l');
        FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(body.data(), 1, body.size(), file);
        std::fclose(file);
    }
    double worst = 0;
    for (int i = 0; i < 5; ++i) {
        auto request = engine::DownloadRequest::Get(path);
        request->Send();
        while (!request->IsDone()) {
            auto pollStart = Clock::now();
            engine::Downloads::Advance();
            worst = std::max(worst, Seconds(Clock::now() - pollStart) * 1e3);
        }
    }
    std::filesystem::remove(path);
    return worst;
}

double CurlProgramDownload()
{
    std::string command = "curl -s -S -o /dev/null --cacert " + TheSetup().trustFile + " " + TheSetup().server.Url("/ten.bin");
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "curl failed: %s\n", command.c_str());
        std::exit(1);
    }
    return Seconds(Clock::now() - start);
}

void BM_AdvanceWithNothingRunning(benchmark::State& state)
{
    for (auto _ : state)
        engine::Downloads::Advance();
}
BENCHMARK(BM_AdvanceWithNothingRunning)->Name("poll/no request");

void BM_AdvanceWhileTheServerHasNotAnswered(benchmark::State& state)
{
    auto request = engine::DownloadRequest::Get(TheSetup().server.Url("/stalled"));
    request->Send();
    // Connected and asked; from here on every poll finds nothing to read.
    while (TheSetup().server.Requests("/stalled") == 0)
        engine::Downloads::Advance();
    for (int i = 0; i < 100; ++i)
        engine::Downloads::Advance();
    for (auto _ : state)
        engine::Downloads::Advance();
    if (request->IsDone())
        state.SkipWithError("the stalled request ended");
}
BENCHMARK(BM_AdvanceWhileTheServerHasNotAnswered)->Name("poll/one request waiting for its answer");

// The app's way and the curl program, alternately, one line a round.
int FigureRounds(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        const double polled = PolledDownload().seconds;
        std::printf("polled_ms=%.2f curl_ms=%.2f\n", polled * 1e3, CurlProgramDownload() * 1e3);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    engine::Log::SetStderrSink(false);
    TheSetup();
    // One of each first, so that connections, sessions and the file are warm.
    PolledDownload();
    CurlProgramDownload();
    if (argc == 3 && std::string(argv[1]) == "--figure-rounds")
        return FigureRounds(std::atoi(argv[2]));
    std::vector<double> polled, curl, throughput;
    PolledRun last;
    for (int i = 0; i < 5; ++i) {
        last = PolledDownload();
        polled.push_back(last.seconds);
        curl.push_back(CurlProgramDownload());
        throughput.push_back(curl.back() / polled.back());
    }
    const double polledSeconds = Median(polled), curlSeconds = Median(curl);
    std::printf("10 MB over loopback HTTPS, median of 5:\n");
    std::printf("  polled once per 90 Hz frame: %.1f ms (%.0f MB/s, %ld frames)\n", polledSeconds * 1e3,
                FileSize / polledSeconds / 1e6, last.frames);
    std::printf("  curl program:                %.1f ms (%.0f MB/s)\n", curlSeconds * 1e3, FileSize / curlSeconds / 1e6);
    std::printf("  ratio polled / curl:         %.2f\n", polledSeconds / curlSeconds);
    std::sort(throughput.begin(), throughput.end());
    std::printf("  throughput polled / curl, pair by pair: min %.2f, median %.2f, max %.2f\n", throughput.front(),
                Median(throughput), throughput.back());
    std::printf("one frame's poll while 10 MB arrive: mean %.0f us, max %.0f us\n", last.meanPollUs, last.maxPollUs);
    std::printf("the poll that reads a 10 MB local file (worst of 5): %.1f ms\n\n", LocalFilePollMs());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
