#pragma once
// The whole app on the main screen (MainScreenFixture) with the scripture
// screen opened as a person opens it, through the 经文 button. The shipped
// installation data is used through links in the test's own folder, so a test
// may give the scripture table other rows (ConfucianRows) or point the song
// server at the loopback HTTPS server (UsesHttpsServer), whose certificate
// is trusted for the test.
#include "app/screens/main/MainScreenFixture.h"

#include "support/LoopbackHttpsServer.h"

#include "app/audio/AudioManager.h"
#include "app/config/TableFile.h"
#include "app/screens/scripture/ConfucianPanel.h"
#include "app/screens/scripture/TextPieces.h"
#include "engine/net/Downloads.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

class ScriptureScreenFixture : public MainScreenFixture {
protected:
    static constexpr const char* ScripturePath = "Game/UIRoot/SecondLayer/ConfucianPanel";

    // std::nullopt keeps the shipped rows, while an empty vector writes a table with none.
    virtual std::optional<std::vector<ConfucianConfig>> ConfucianRows() const { return std::nullopt; }
    virtual bool UsesHttpsServer() const { return false; }

    void ChangeSettings(std::string& settings) override
    {
        // The value is passed as it is to stand in the settings text, so the quotes are part of
        // it.
        if (UsesHttpsServer())
            AppSettings::Set(settings, "server_base_url", "\"" + server.Base() + "\"");
    }
    void BeforeBoot() override
    {
        namespace fs = std::filesystem;
        // Read before it is replaced below, so that TearDown can put it back.
        savedTrust = engine::Downloads::TrustedCertificates();
        certificate.WritePem(folder / "trusted.pem");
        engine::Downloads::SetTrustedCertificates(folder / "trusted.pem");
        // The shipped installation data, linked entry by entry; the tables copied.
        const fs::path shipped = engine::Paths::InstallDataPath();
        const fs::path install = fs::path(folder.Path()) / "install";
        fs::create_directories(install / "Configs");
        // canonical makes the link target absolute; a relative one would be looked up from the
        // link's own folder. Configs is left out because its files are copied next.
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "Configs")
                fs::create_symlink(fs::canonical(entry.path()), install / entry.path().filename());
        // Copies, because opening a linked confucian.bytes for truncation below would overwrite
        // the shipped table itself.
        for (const auto& table : fs::directory_iterator(shipped / "Configs"))
            fs::copy_file(table.path(), install / "Configs" / table.path().filename());
        if (auto rows = ConfucianRows()) {
            std::vector<std::uint8_t> bytes;
            std::string problem;
            ASSERT_TRUE(TableFile::Write(*rows, bytes, problem)) << problem;
            std::ofstream(install / "Configs/confucian.bytes", std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        // Switched last, since `shipped` above is read from this same setting. A failed table
        // write returns before this line.
        engine::Paths::SetInstallDataPath(install.string());
    }
    void TearDown() override
    {
        // The app goes down first, while the test's certificate still applies; the saved setting
        // then returns for the next test.
        MainScreenFixture::TearDown();
        engine::Downloads::SetTrustedCertificates(savedTrust);
    }

    // --- driving

    void OpenScripture()
    {
        PressNamed("ConfucianBtn");
        ASSERT_NE(Scripture(), nullptr) << "the scripture screen did not open";
    }
    void Tap(const std::string& path) { PressObject(ScriptureFind(path), path); }
    // A tap on the play (or pause) button of the list's row `index` (0 first).
    void TapRow(int index, const char* button = "PlayBtn")
    {
        // `at` throws for a missing row instead of reading past the end of the list.
        engine::SceneObject* row = Rows().at(std::size_t(index));
        PressObject(row->Find(button), button);
    }
    void TapControl(const std::string& name) { Tap("ConfucianBG/Controls/" + name); }
    // Frames until the chosen recording plays.
    bool UntilPlaying(int id)
    {
        // Both conditions are needed: LastAudioID alone can match a recording that arrived while
        // paused, and IsAudioPlaying alone can be true for the previous choice.
        return RunUntil([id] { return Audio().LastAudioID == id && Audio().IsAudioPlaying(); }, WallClock{});
    }

    // --- reading

    static ConfucianPanel* Scripture() { return ViewOf<ConfucianPanel>(PanelType::ConfucianPanel); }
    static AudioManager& Audio() { return AudioManager::Instance(); }
    static engine::AudioPlayer* Channel() { return Common::FirstAudioSource(); }
    static engine::SceneObject* ScriptureFind(const std::string& path)
    {
        return engine::Scene::Find(std::string(ScripturePath) + "/" + path);
    }
    static std::string ScriptureText(const std::string& path) { return TextShown(std::string(ScripturePath) + "/" + path); }
    static bool Shown(const std::string& path) { return ShownAt(std::string(ScripturePath) + "/" + path); }
    static bool PlayerShown() { return Shown("ConfucianBG"); }
    static std::string Name() { return ScriptureText("ConfucianBG/Name"); }
    static std::string Title() { return ScriptureText("ConfucianBG/Scroll/Title"); }
    static std::string FrameTime() { return ScriptureText("ConfucianBG/FrameTime"); }
    static std::string TotalTime() { return ScriptureText("ConfucianBG/TotalTime"); }
    static float Progress()
    {
        return ScriptureFind("ConfucianBG/Track/ProgressBar")->GetComponent<engine::Image>()->FillAmount();
    }
    static std::vector<engine::SceneObject*> Rows()
    {
        std::vector<engine::SceneObject*> rows;
        for (auto& child : ScriptureFind("Page/List/Viewport/Content")->Children())
            if (child->ActiveSelf())
                rows.push_back(child.get());
        return rows;
    }
    // Per row, whether its pause button shows (the row marked as playing).
    static std::vector<bool> RowsMarkedPlaying()
    {
        std::vector<bool> marks;
        for (engine::SceneObject* row : Rows())
            marks.push_back(row->Find("PauseBtn")->ActiveSelf());
        return marks;
    }
    // The texts of the reader's active pieces, in order.
    static std::vector<std::string> ReaderPieces()
    {
        std::vector<std::string> pieces;
        for (auto& child : ScriptureFind("ConfucianBG/Scroll/Reader/Viewport/ContentText")->Children())
            if (child->ActiveSelf())
                pieces.push_back(child->GetComponent<engine::Text>()->GetText());
        return pieces;
    }
    // The shipped text of scripture `id`, cut as the reader cuts it.
    static std::vector<std::string> ShippedPieces(int id)
    {
        std::ifstream file(std::string(WOODENFISH_ASSET_DIR) + "/install/Book/" + std::to_string(id) + ".txt");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return TextPieces::Cut(text, ConfucianPanel::MaxText);
    }
    static std::string ShippedServerRecording(int id)
    {
        std::ifstream file(std::string(WOODENFISH_INSTALL_DATA_DIR) + "/SongServer/woodenfish/" + std::to_string(id) + ".mp3",
                           std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    std::string CachedSong(int id) const
    {
        return engine::Paths::PersistentDataPath() + "/Song/" + std::to_string(id) + ".mp3";
    }

    // Declared before the server, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    TestCertificate certificate;
    LoopbackHttpsServer server{certificate};

private:
    std::string savedTrust;
};
