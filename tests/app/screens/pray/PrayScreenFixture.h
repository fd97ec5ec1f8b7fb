#pragma once
// The whole app on the main screen, headless and in-process (MainScreenFixture),
// with the calendar clock standing still at 2026-05-01 10:00 in Berlin (summer
// time there, one hour off the local epoch's offset), so every countdown is
// exact and moves only when the test moves the clock. The prayer screen is
// opened as a person opens it: through the main screen's 祈福 button.
//
// A test may give the prayer table other rows (PrayRows); the app then reads a
// copy of the shipped installation data with that table written in.
#include "app/screens/main/MainScreenFixture.h"

#include "app/config/TableFile.h"
#include "app/data/LocalTimestamp.h"
#include "app/screens/pray/PrayPanel.h"
#include "engine/time/Clock.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

// Seconds until each slot's stored end time.
struct SecondsLeft {
    std::int64_t left = 0, middle = 0, right = 0;
    bool operator==(const SecondsLeft&) const = default;
    friend void PrintTo(const SecondsLeft& s, std::ostream* os)
    {
        *os << "{left " << s.left << " s, middle " << s.middle << " s, right " << s.right << " s}";
    }
};

class PrayScreenFixture : public MainScreenFixture {
protected:
    static constexpr const char* PrayPath = "Game/UIRoot/SecondLayer/PrayPanel";
    static inline const engine::LocalDateTime Start{2026, 5, 1, 10, 0, 0};

    // Rows of the prayer table for this test; none: the shipped table.
    virtual std::optional<std::vector<PrayConfigure>> PrayRows() const { return std::nullopt; }

    // The clock and the table, once the data paths point at the test's folder
    // (the fixture's reset puts the clock and zone back afterwards).
    void BeforeBoot() override
    {
        engine::TimeZone::Use("Europe/Berlin");
        engine::Clock::SetFixed(engine::Clock::TimePoint(std::chrono::seconds(engine::TimeZone::FromLocal(Start))));
        if (auto rows = PrayRows())
            InstallPrayTable(*rows);
    }

    // --- driving

    // Merit in total, changed as strikes and offerings change it (announced on the bus).
    static void SetMerit(std::int64_t merit)
    {
        UserDataManager& user = UserDataManager::Instance();
        user.UpdateTotalVaue(int(merit - user.TotalValue()));
    }
    void OpenPray()
    {
        PressNamed("PrayBtn");
        ASSERT_NE(Pray(), nullptr) << "the prayer screen did not open";
    }
    // A tap on a node of the prayer screen.
    void Tap(const std::string& path) { PressObject(PrayFind(path), path); }
    // Moves the calendar clock and lets the screen see it for one frame.
    void AdvanceClock(std::chrono::seconds by)
    {
        engine::Clock::Advance(by);
        Frames(1);
    }

    // --- reading

    static PrayPanel* Pray() { return ViewOf<PrayPanel>(PanelType::PrayPanel); }
    static engine::SceneObject* PrayRoot() { return engine::Scene::Find(PrayPath); }
    static engine::SceneObject* PrayFind(const std::string& path)
    {
        return engine::Scene::Find(std::string(PrayPath) + "/" + path);
    }
    static std::string PrayText(const std::string& path) { return TextShown(std::string(PrayPath) + "/" + path); }
    static std::string LeftTime() { return PrayText("LeftPlate/LeftTime"); }
    static std::string MiddleTime() { return PrayText("MiddlePlate/MiddleTime"); }
    static std::string RightTime() { return PrayText("RightPlate/RightTime"); }
    static std::string PrayTotal() { return PrayText("MeritPlate/TotalValue"); }
    static bool Shown(const std::string& path) { return ShownAt(std::string(PrayPath) + "/" + path); }
    // The stored end times of a prayer object, as seconds from now.
    static std::optional<SecondsLeft> StoredSecondsLeft(int prayId)
    {
        engine::Handle<PrayData> entry = UserDataManager::Instance().GetPrayData(prayId);
        if (!entry)
            return std::nullopt;
        const std::int64_t now = LocalTimestamp::Now();
        return SecondsLeft{entry->leftEndTime - now, entry->middleTime - now, entry->rightEndTime - now};
    }

    static std::vector<PrayConfigure> ShippedRowsUpTo(int count)
    {
        std::vector<PrayConfigure> rows;
        for (int id = 1; id <= count; ++id) {
            PrayConfigure row;
            row.id = id;
            row.name = "供奉" + std::to_string(id);
            row.prayIcon = "Pray/00" + std::to_string(id) + "b";
            row.titleIcon = "00" + std::to_string(id) + "a";
            row.costValue = 60;
            rows.push_back(row);
        }
        return rows;
    }

private:
    void InstallPrayTable(const std::vector<PrayConfigure>& rows)
    {
        namespace fs = std::filesystem;
        const fs::path install = fs::path(folder.Path()) / "install";
        std::error_code error;
        fs::create_directories(install / "Configs", error);
        for (const auto& table : fs::directory_iterator(fs::path(engine::Paths::InstallDataPath()) / "Configs"))
            fs::copy_file(table.path(), install / "Configs" / table.path().filename(), error);
        std::vector<std::uint8_t> bytes;
        std::string problem;
        ASSERT_TRUE(TableFile::Write(rows, bytes, problem)) << problem;
        std::ofstream(install / "Configs/pray.bytes", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        engine::Paths::SetInstallDataPath(install.string());
    }
};
