#pragma once
// The asset loader against the loopback HTTPS server and temporary installation
// and persistent folders: the panel services (for the tip), the null audio
// device (for decoded recordings), small tables in Configs/ and the song server
// setting pointed at the server. Waits on the server have a wall-clock limit.
#include "app/ui/PanelFixture.h"

#include "support/AppSettings.h"
#include "support/DownloadFixture.h"

#include "app/config/ConfigData.h"
#include "app/config/ConfigManager.h"
#include "app/config/TableFile.h"
#include "app/data/UserDataManager.h"
#include "app/resources/AssetBundleManager.h"
#include "app/screens/tip/TipPanel.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <fstream>
#include <vector>

class AssetLoaderFixture : public PanelFixture, protected DownloadFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        engine::Paths::SetPersistentDataPath(folder / "persistent");
        engine::Paths::SetInstallDataPath(folder / "install");
        std::filesystem::create_directories(folder / "persistent");
        std::filesystem::create_directories(folder / "install/Configs");
        UseSongServer(server.Base());
        engine::AudioSystem::Open(engine::AudioOutput::Null);
    }
    void TearDown() override
    {
        PanelFixture::TearDown();
    }

    // The app's settings with another song server.
    static void UseSongServer(const std::string& base)
    {
        std::string settings = AppSettings::ShippedText();
        AppSettings::Set(settings, "server_base_url", "\"" + base + "\"");
        AppSettings::Use(settings);
    }

    template <class T>
    void WriteTable(const std::vector<T>& rows, const std::string& name = "")
    {
        std::vector<std::uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(TableFile::Write(rows, bytes, error)) << error;
        WriteFileBytes(folder / ("install/Configs/" + (name.empty() ? std::string(T::excelInfo.Sheet) : name) + ".bytes"),
                       std::string(bytes.begin(), bytes.end()));
    }

    static AssetBundleManager& Loader() { return AssetBundleManager::Instance(); }

    // The text the tip toast shows, or "" when it was never opened.
    static std::string TipText()
    {
        BaseLogic* logic = Panels().GetLogic(PanelType::TipPanel);
        auto* view = logic ? dynamic_cast<TipPanel*>(logic->UIPanel()) : nullptr;
        if (!view)
            return "";
        return view->PanelObj()->Find("TipMask/Tip")->GetComponent<engine::Text>()->GetText();
    }

    static std::string WavBytes(const char* name)
    {
        return ReadFileBytes(std::string(WOODENFISH_ASSET_DIR "/resources/Audio/") + name + ".wav");
    }
};
