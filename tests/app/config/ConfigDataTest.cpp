/*
 * Runs the path of the config tables from files on disk through the asset loader and ConfigManager
 * into the lookups of ConfigData. Each test writes its tables first, because the first call to
 * Data() creates the instance and requests all six, and then runs frames until they have arrived.
 * The tests cover row order, lookups by id, late registration, and missing or broken files, which
 * must not stop the other tables. The last one reads the tables the build produced.
 */
#include "app/resources/AssetLoaderFixture.h"

#include <BuildInfo.h>

#include <algorithm>

namespace {

class ConfigDataTest : public AssetLoaderFixture {
protected:
    // One small row in every table but those named, which a test writes itself.
    void WriteTablesExcept(std::initializer_list<std::string> skip)
    {
        // True for a sheet that is not in the skip list. A skipped sheet has no file at all unless
        // the test writes one.
        auto wanted = [&](const char* sheet) { return std::find(skip.begin(), skip.end(), sheet) == skip.end(); };
        if (wanted("fish"))
            WriteTable(std::vector<FishConfigure>{{{}, 1, "紫檀", "fish_a", "mallet_a"}});
        if (wanted("sound"))
            WriteTable(std::vector<SoundConfig>{{{}, 1, "木鱼", "muyu_wood"}, {{}, 2, "铃铛", "small_bell"}});
        if (wanted("pray"))
            WriteTable(std::vector<PrayConfigure>{{{}, 1, "观音", "Pray/001b", "001a", 60}});
        if (wanted("text"))
            WriteTable(std::vector<TextConfigure>{{{}, 1, "功德"}});
        if (wanted("confucian"))
            WriteTable(std::vector<ConfucianConfig>{{{}, 1, "心经", "xinjing", 1}});
        if (wanted("scene"))
            WriteTable(std::vector<SceneConfig>{{{}, 1, "禅院", "Background/temple_dawn"}});
    }

    static ConfigData& Data() { return ConfigData::Instance(); }
    // Serves as the condition for RunUntil, and its first call also starts the loading through
    // Data(). It can't become true while a table is empty, so tests with a missing or broken table
    // wait for the pending count to reach zero instead.
    static bool AllLoaded()
    {
        return !Data().FishDataArr().empty() && !Data().SoundArr().empty() && !Data().PrayArr().empty() &&
               !Data().TextArr().empty() && !Data().ConfucianArr().empty() && !Data().SceneArr().empty();
    }
    template <class T>
    static std::vector<int> Ids(const ConfigData::Records<T>& records)
    {
        std::vector<int> ids;
        for (const auto& record : records)
            ids.push_back(record->id);
        return ids;
    }
};

// Has sheet, key and field descriptions but no base class, so registration has to refuse it for
// its type and not for a missing description.
struct NotAConfig {
    int id = 0;
    static constexpr ExcelInfo excelInfo{"fish", "Config.xlsx"};
    static constexpr PrimeKeyAttribute primeKey{"id"};
    static constexpr auto Fields() { return std::tuple{engine::Field{"id", &NotAConfig::id}}; }
};

} // namespace

TEST_F(ConfigDataTest, TheSixTablesAreRequestedInOrderAndKeepTheirRowOrder)
{
    WriteTablesExcept({"text"});
    // The ids are out of order on purpose: 3, 1, 2 must come back as 3, 1, 2, which a table sorted
    // by id would fail.
    WriteTable(std::vector<TextConfigure>{{{}, 3, "平安"}, {{}, 1, "功德"}, {{}, 2, "福报"}});
    // Creates the instance, which requests the tables. No frame has run yet, so all six still
    // count as pending on the next line.
    Data();
    EXPECT_EQ(Loader().PendingCount(), 6u);
    for (const char* sheet : {"fish", "sound", "pray", "text", "confucian", "scene"})
        EXPECT_EQ(Loader().UseCount(ConfigManager::TableUrl(sheet)), 1) << sheet;
    EXPECT_EQ(ConfigManager::TableUrl("fish"), folder / "install/Configs/fish.bytes");
    ASSERT_TRUE(RunUntil(AllLoaded, WallClock{}));
    EXPECT_EQ(Ids(Data().TextArr()), (std::vector<int>{3, 1, 2}));
    for (int id : {1, 2, 3})
        EXPECT_FALSE(Data().GetText(id).empty()) << id;
    EXPECT_EQ(Data().GetText(1), "功德");
    EXPECT_EQ(Data().GetFishConfigure(1)->lineIcon, "mallet_a");
    EXPECT_EQ(Data().GetPrayConfigure(1)->costValue, 60);
    EXPECT_EQ(Data().GetConfucian(1)->name, "心经");
    EXPECT_EQ(Data().GetScene(1), "Background/temple_dawn");
    EXPECT_EQ(Data().GetMusicPath(), "muyu_wood") << "the new player's MusicId is 1";
    // The path is worked out from the current MusicId at each call, so a changed id takes effect
    // without loading again: 1 gives "muyu_wood", 2 gives "small_bell".
    UserDataManager::Instance().UpdateMusicId(2);
    EXPECT_EQ(Data().GetMusicPath(), "small_bell");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ConfigDataTest, IsInlocalIsTrueOnlyForLocalOne)
{
    WriteTablesExcept({"confucian"});
    // The last column is tried with 1, 0 and 2, so that a test for "not zero" would wrongly accept
    // the third row.
    WriteTable(std::vector<ConfucianConfig>{{{}, 1, "甲", "a", 1}, {{}, 2, "乙", "b", 0}, {{}, 3, "丙", "c", 2}});
    ASSERT_TRUE(RunUntil(AllLoaded, WallClock{}));
    EXPECT_TRUE(Data().IsInlocal(1));
    EXPECT_FALSE(Data().IsInlocal(2));
    EXPECT_FALSE(Data().IsInlocal(3));
    EXPECT_TRUE(log.Errors().empty());
    // An unknown id answers false and logs an error. The log was checked as empty just before, so
    // the single entry below comes from this call.
    EXPECT_FALSE(Data().IsInlocal(9));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"the id is not in the confucian table 9"});
}

TEST_F(ConfigDataTest, ALoadedTableIsHandedOverAtOnceAsTheSameObject)
{
    WriteTablesExcept({});
    ASSERT_TRUE(RunUntil(AllLoaded, WallClock{}));
    std::shared_ptr<const ConfigTable<FishConfigure>> handed;
    // The table is already loaded, so the callback runs inside this call; that also makes the
    // capture by reference valid.
    ConfigManager::Instance().RegisterConfigCallBack<FishConfigure>([&](const auto& table) { handed = table; });
    ASSERT_TRUE(handed) << "before RegisterConfigCallBack returns";
    EXPECT_EQ(handed, ConfigManager::Instance().GetTable<FishConfigure>());
    // Compares addresses, not contents: the table and ConfigData share one record object.
    EXPECT_EQ(handed->begin()->second.get(), Data().GetFishConfigure(1)) << "the data holds the same records";
}

TEST_F(ConfigDataTest, AMissingTableShowsAShortTipLogsTheLoadersErrorAndTheOthersLoad)
{
    WriteTablesExcept({"scene"});
    Data();
    // The scene table will stay empty, so this waits for the requests to finish, whether they
    // succeed or fail.
    ASSERT_TRUE(RunUntil([] { return Loader().PendingCount() == 0; }, WallClock{}));
    EXPECT_TRUE(Data().SceneArr().empty());
    EXPECT_FALSE(Data().FishDataArr().empty());
    EXPECT_FALSE(Data().TextArr().empty());
    EXPECT_EQ(TipText(), ConfigManager::TableFailedTip);
    const auto errors = log.Errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) { return e.find("scene.bytes") != std::string::npos; }));
}

TEST_F(ConfigDataTest, MalformedAndEmptyTablesAreLoggedByNameAndLeaveOnlyThemselvesOut)
{
    WriteTablesExcept({"pray", "sound"});
    // The length is given because the text contains zero bytes, which would otherwise end it at
    // once. The literal is split before "ab" because a and b are hex digits and would be read as
    // part of the \x09 escape.
    WriteFileBytes(folder / "install/Configs/pray.bytes", std::string("\x00\x02\x00\x00\x00\x01\x00\x00\x00\x01\x00\x09" "ab", 14));
    WriteFileBytes(folder / "install/Configs/sound.bytes", "");
    Data();
    ASSERT_TRUE(RunUntil([] { return Loader().PendingCount() == 0; }, WallClock{}));
    EXPECT_TRUE(Data().PrayArr().empty());
    EXPECT_TRUE(Data().SoundArr().empty());
    EXPECT_EQ(Data().GetMusicPath(), "");
    EXPECT_EQ(Data().FishDataArr().size(), 1u);
    EXPECT_EQ(Data().SceneArr().size(), 1u);
    auto errors = log.Errors();
    auto logged = [&](const std::string& start) {
        // With a start position of 0, rfind can match only at the very beginning, so this tests
        // for a prefix.
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(logged("the file is nullSoundConfig"));
    // The file is 14 bytes long, so a read of 9 bytes at offset 12 finds only 2 left and the row
    // fails.
    EXPECT_TRUE(logged("the config file is broken: Configs/pray.bytes, row 1 of 2: the read of 9 bytes at 12"));
}

TEST_F(ConfigDataTest, OnlyConfigRecordsCanBeRegistered)
{
    bool called = false;
    ConfigManager::Instance().RegisterConfigCallBack<NotAConfig>([&](const auto&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"the class is not base Configure(anonymous namespace)::NotAConfig"});
    // The refusal comes before any file is requested.
    EXPECT_EQ(Loader().PendingCount(), 0u);
}

// The tables the build wrote from assets/tables, as the app reads them.
TEST_F(ConfigDataTest, TheShippedTablesAreCompleteForTheApp)
{
    // Has to be set before the first Data() call, here the one inside AllLoaded, because that call
    // requests the tables from this path.
    engine::Paths::SetInstallDataPath(WOODENFISH_INSTALL_DATA_DIR);
    ASSERT_TRUE(RunUntil(AllLoaded, WallClock{}));
    EXPECT_GE(Data().FishDataArr().size(), 4u);
    EXPECT_GE(Data().SoundArr().size(), 5u);
    EXPECT_GE(Data().PrayArr().size(), 5u);
    EXPECT_GE(Data().TextArr().size(), 6u);
    EXPECT_GE(Data().ConfucianArr().size(), 4u);
    EXPECT_GE(Data().SceneArr().size(), 5u);
    EXPECT_EQ(Data().TextArr()[0]->name, "功德");
    EXPECT_EQ(Data().GetText(1), "功德");
    ASSERT_TRUE(Data().GetFishConfigure(1) && Data().GetPrayConfigure(1) && Data().GetConfucian(1));
    EXPECT_FALSE(Data().GetScene(1).empty());
    EXPECT_EQ(Data().GetMusicPath(), "muyu_wood");
    std::vector<std::string> sounds;
    for (const auto& sound : Data().SoundArr()) {
        sounds.push_back(sound->path);
        // Each path in the table must have a real audio file under one of these extensions.
        EXPECT_FALSE(engine::Resources::ResolveFile("Audio/" + sound->path, {".wav", ".ogg", ".mp3"}).empty()) << sound->path;
    }
    EXPECT_EQ(sounds, (std::vector<std::string>{"muyu_wood", "temple_block", "small_bell", "singing_bowl", "hand_drum"}));
    // The loop below picks one of the two counters for each scripture. The table must hold at
    // least one of each kind, so that both ways of opening a scripture have data.
    int shipped = 0, remote = 0;
    for (const auto& scripture : Data().ConfucianArr())
        (Data().IsInlocal(scripture->id) ? shipped : remote)++;
    EXPECT_GE(shipped, 1);
    EXPECT_GE(remote, 1);
    EXPECT_TRUE(log.Errors().empty());
}
