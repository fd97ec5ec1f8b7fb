/*
 * Tests song playback on the single music channel and the short knock sounds that play beside it.
 * Songs 1 and 2 lie in a temporary cache folder and the song server does not exist, so a fetch
 * either succeeds from disk or fails without a network. Fetches are answered in later frames,
 * which is why tests request a song and then run frames until a callback, a tip or the channel's
 * state shows the answer. The null audio output lets playback advance with the test's frames.
 */
#include "app/ui/PanelFixture.h"

#include "support/AppSettings.h"
#include "support/CaseNames.h"
#include "support/TempFolder.h"

#include "app/audio/AudioManager.h"
#include "app/config/ConfigData.h"
#include "app/data/UserDataManager.h"
#include "app/resources/AssetBundleManager.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Text.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class AudioManagerTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        // Both paths point into the temporary folder before anything is fetched, so the tests find
        // only the songs copied there and leave the real data folders alone.
        engine::Paths::SetPersistentDataPath(folder / "persistent");
        engine::Paths::SetInstallDataPath(folder / "install");
        fs::create_directories(folder / "persistent/Song");
        fs::create_directories(folder / "install");
        // The song server is a folder that does not exist, so a remote fetch fails at once.
        std::string settings = AppSettings::ShippedText();
        AppSettings::Set(settings, "server_base_url", "\"file://" + folder / "no-server" + "/\"");
        AppSettings::Use(settings);

        engine::AudioSystem::Open(engine::AudioOutput::Null);
        engine::SceneObject* audio = engine::Scene::Find("Game")->CreateChild("Audio")->CreateChild("FirstAudio");
        audio->AddComponent<engine::AudioPlayer>();
        // The manager plays songs on whatever object is registered here, and Channel() reads the
        // same registration, so tests look at the very player the manager drives.
        Common::SetFirstAudioObj(audio);
        // The table service asks for its six tables when first used; it is used
        // here, before the tests count pending requests.
        ConfigData::Instance().StartUp();

        // Cached recordings of songs 1 and 2 (any format the decoder knows).
        fs::copy_file(WOODENFISH_ASSET_DIR "/resources/Audio/muyu_wood.wav", folder / "persistent/Song/1.mp3");
        fs::copy_file(WOODENFISH_ASSET_DIR "/resources/Audio/hand_drum.wav", folder / "persistent/Song/2.mp3");
    }
    void TearDown() override
    {
        PanelFixture::TearDown();
    }

    static AudioManager& Audio() { return AudioManager::Instance(); }
    static engine::AudioPlayer* Channel() { return Common::FirstAudioSource(); }

    // Starts song 1 and waits until it plays.
    void StartSongOne()
    {
        Audio().PlayAuditionMusic(1, progress, started);
        ASSERT_TRUE(RunUntil([] { return Audio().IsAudioPlaying(); }));
    }

    // A member, so the folder still exists while TearDown takes the scene apart and goes only when
    // the fixture itself is destroyed.
    TempFolder folder;
    int progressCalls = 0, startedCalls = 0;
    FloatCallBack progress{[this](float) { ++progressCalls; }};
    CallBack started{[this] { ++startedCalls; }};
};

TEST_F(AudioManagerTest, NothingIsOnTheChannelBeforeTheFirstSong)
{
    EXPECT_EQ(Audio().LastAudioID, -1);
    EXPECT_EQ(Audio().ClipLength(), 0);
    EXPECT_FALSE(Audio().IsAudioPlaying());
    EXPECT_EQ(Audio().PlayingTime(), 0);
}

TEST_F(AudioManagerTest, TheFirstRequestOfASongFetchesItAndPlaysItLooping)
{
    // The table service may still have requests pending from SetUp, so the fetch is measured as a
    // difference and not as an absolute count.
    std::size_t pending = AssetBundleManager::Instance().PendingCount();
    Audio().PlayAuditionMusic(1, progress, started);
    EXPECT_EQ(AssetBundleManager::Instance().PendingCount(), pending + 1); // a fetch, whatever LastAudioID held
    EXPECT_FALSE(Audio().IsAudioPlaying());
    ASSERT_TRUE(RunUntil([&] { return startedCalls > 0; }));
    EXPECT_EQ(startedCalls, 1);
    EXPECT_GT(progressCalls, 0);
    EXPECT_EQ(Audio().LastAudioID, 1);
    EXPECT_NEAR(Audio().ClipLength(), 0.6f, 1e-5);
    EXPECT_TRUE(Audio().IsAudioPlaying());
    EXPECT_TRUE(Channel()->Loop());
    Seconds(0.9); // loops past its end
    EXPECT_TRUE(Audio().IsAudioPlaying());
    // The clip is 0.6 s long, so after 0.9 s the position has wrapped once: 0.9 - 0.6 = 0.3.
    EXPECT_NEAR(Audio().PlayingTime(), 0.3f, 0.02f);
}

TEST_F(AudioManagerTest, TheSongOnTheChannelRestartsFromZeroWithoutFetchOrCallback)
{
    StartSongOne();
    Seconds(0.3);
    Audio().Pause();
    // Pausing and switching the loop off put the channel in a state that a mere resume would keep,
    // so the restart has to set position, playing state and loop anew.
    Audio().SetLoopState(false);
    int progressBefore = progressCalls, startedBefore = startedCalls;
    std::size_t pending = AssetBundleManager::Instance().PendingCount();
    Audio().PlayAuditionMusic(1, progress, started);
    EXPECT_EQ(AssetBundleManager::Instance().PendingCount(), pending);
    EXPECT_TRUE(Audio().IsAudioPlaying());
    EXPECT_TRUE(Channel()->Loop());
    // Read before any frame runs, while the position is still exactly 0.
    EXPECT_EQ(Channel()->TimeSamples(), 0);
    Frame();
    EXPECT_EQ(progressCalls, progressBefore);
    EXPECT_EQ(startedCalls, startedBefore);
}

// The earlier song stops: nothing sounds on under a title that is not playing.
TEST_F(AudioManagerTest, AFailedFetchShowsTheShortTipAndSilencesTheChannel)
{
    StartSongOne();
    std::vector<std::string> tips;
    MessageManager::AddListener("OnHandleTipMessage",
                                MessageManager::CallBack<std::string>([&](const std::string& t) { tips.push_back(t); }));
    int failed = 0;
    Audio().PlayAuditionMusic(9, progress, started, [&] { ++failed; }); // neither shipped nor cached: the server, which fails
    ASSERT_TRUE(RunUntil([&] { return !tips.empty(); }));
    // One more frame lets the panel and its text appear after the message has been sent.
    Frame();
    EXPECT_NE(Panels().GetLogic(PanelType::TipPanel), nullptr);
    auto* tipText = engine::Scene::FindByName("Tip");
    ASSERT_NE(tipText, nullptr);
    ASSERT_NE(tipText->GetComponent<engine::Text>(), nullptr);
    EXPECT_EQ(tipText->GetComponent<engine::Text>()->GetText(), tips.back());
    EXPECT_EQ(tips, std::vector<std::string>{AssetBundleManager::SongFailedTip}) << "one tip, the app's own";
    EXPECT_EQ(failed, 1);
    // The id goes back to its initial -1. Otherwise a new request for song 1 would be taken for
    // the song on the channel and restarted without a fetch.
    EXPECT_EQ(Audio().LastAudioID, -1);
    EXPECT_EQ(Audio().ClipLength(), 0);
    EXPECT_FALSE(Audio().IsAudioPlaying());
    // The one call comes from song 1; the failed song must not report a start.
    EXPECT_EQ(startedCalls, 1);
    // No file may be left behind by the failed fetch, as a later request would find it in the
    // cache.
    EXPECT_FALSE(fs::exists(folder / "persistent/Song/9.mp3"));
}

// Both songs are requested before either is answered. The answer for song 1 is out of date by the
// time it comes and must neither take the channel nor call back.
TEST_F(AudioManagerTest, TheSongAskedForLastOwnsTheChannelWhicheverArrivesLast)
{
    Audio().PlayAuditionMusic(1, progress, started);
    Audio().PlayAuditionMusic(2, progress, started);
    ASSERT_TRUE(RunUntil([&] { return startedCalls == 1; }));
    Seconds(0.2); // song 1's answer has come and gone too
    EXPECT_EQ(startedCalls, 1);
    EXPECT_EQ(Audio().LastAudioID, 2);
    // 0.7 s at 48000 samples per second is 33600 samples.
    EXPECT_EQ(Channel()->Clip()->Samples(), 33600) << "song 2 is the 0.7 s recording";
    EXPECT_NEAR(Audio().ClipLength(), 0.7f, 1e-5);
}

TEST_F(AudioManagerTest, ASongThatArrivesAfterAPauseIsReadyButSilent)
{
    Audio().PlayAuditionMusic(1, progress, started);
    // The pause comes while the fetch is still pending. It has to be remembered, since there is no
    // playing clip yet to pause.
    Audio().Pause();
    ASSERT_TRUE(RunUntil([] { return Audio().LastAudioID == 1; }));
    Frame();
    EXPECT_FALSE(Audio().IsAudioPlaying());
    EXPECT_EQ(startedCalls, 0);
    EXPECT_NEAR(Audio().ClipLength(), 0.6f, 1e-5);
    ASSERT_TRUE(Channel()->Clip());
    // The song is already on the channel, so this plays at once and needs no frame before the
    // check.
    Audio().PlayAuditionMusic(1, progress, started); // the next play starts it, from 0
    EXPECT_TRUE(Audio().IsAudioPlaying());
    EXPECT_EQ(Channel()->TimeSamples(), 0);
}

// One sound setting and the number of knocks that a single PlayAudio call must then produce.
struct SoundCase {
    int sound;
    int knocks;
};

class AudioManagerSoundTest : public AudioManagerTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(AudioManagerSoundTest, TheSoundSettingGatesKnocksButNotTheMusic)
{
    StartSongOne();
    UserDataManager::Instance().UpdateSound(GetParam().sound);
    // The recorder must exist before PlayAudio is called so that it catches the knock's event.
    engine::AudioRecorder recorder;
    std::int64_t before = Channel()->TimeSamples();
    Audio().PlayAudio("muyu_wood");
    EXPECT_EQ(recorder.ClipNames(engine::AudioEventType::OneShot),
              std::vector<std::string>(size_t(GetParam().knocks), "muyu_wood"));
    EXPECT_EQ(engine::AudioSystem::Mixer().OneShotCount(), GetParam().knocks);
    Seconds(0.1);
    EXPECT_TRUE(Audio().IsAudioPlaying());
    // The song has only just started and 0.1 s is far less than its 0.6 s, so the position cannot
    // have wrapped to a smaller value.
    EXPECT_GT(Channel()->TimeSamples(), before);
}

// Setting 0 silences knocks, while 1 and 2 both let them through.
INSTANTIATE_TEST_SUITE_P(Settings, AudioManagerSoundTest,
                         ::testing::Values(SoundCase{0, 0}, SoundCase{1, 1}, SoundCase{2, 1}),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                             return "Sound" + NumberName(info.param.sound) + "Knocks" + NumberName(info.param.knocks);
                         });

TEST_F(AudioManagerTest, QuickTapsOverlapOnOneCachedClip)
{
    engine::AudioRecorder recorder;
    Audio().PlayAudio("temple_block");
    Frame();
    Audio().PlayAudio("temple_block");
    EXPECT_EQ(engine::AudioSystem::Mixer().OneShotCount(), 2);
    ASSERT_EQ(recorder.Count(engine::AudioEventType::OneShot), 2);
    // Both events carry the same clip pointer, which shows that the second tap reused the loaded
    // clip.
    EXPECT_EQ(recorder.Events()[0].clip, recorder.Events()[1].clip);
    EXPECT_EQ(recorder.Events()[0].clip->Name(), "temple_block");
    Seconds(0.5); // both 0.4 s knocks have ended
    EXPECT_EQ(engine::AudioSystem::Mixer().OneShotCount(), 0);
    EXPECT_FALSE(Audio().IsAudioPlaying()); // the music channel was never touched
}

TEST_F(AudioManagerTest, AKnockWithoutAClipPlaysNothing)
{
    engine::AudioRecorder recorder;
    Audio().PlayAudio("no_such_knock");
    EXPECT_EQ(recorder.Count(engine::AudioEventType::OneShot), 0);
    // The unknown name is reported in the log, and the caller gets no exception.
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(AudioManagerTest, LoadAudioPlacesTheSongWithoutStartingIt)
{
    std::vector<float> downloads;
    MessageManager::AddListener("OnHandleDownLoad",
                                MessageManager::CallBack<float>([&](float p) { downloads.push_back(p); }));
    std::vector<int> loaded;
    Audio().LoadAudio(2, IntCallBack([&](int id) { loaded.push_back(id); }));
    ASSERT_TRUE(RunUntil([&] { return !loaded.empty(); }));
    EXPECT_EQ(loaded, std::vector<int>{2});
    EXPECT_FALSE(downloads.empty());
    EXPECT_EQ(Audio().LastAudioID, 2);
    // The length stays 0 although a clip is on the channel, so after LoadAudio it cannot be used
    // to tell whether a song is ready; the callback and LastAudioID do that.
    EXPECT_EQ(Audio().ClipLength(), 0);
    ASSERT_NE(Channel()->Clip(), nullptr);
    EXPECT_FALSE(Audio().IsAudioPlaying());
}

TEST_F(AudioManagerTest, PitchStopAndPositionWorkOnTheChannel)
{
    StartSongOne();
    // Play takes a pitch, here double speed, and switches the loop off that PlayAuditionMusic had
    // set.
    Audio().Play(2);
    EXPECT_FALSE(Channel()->Loop());
    Seconds(0.1);
    // 0.1 s at pitch 2 moves the position by 0.2 s of the clip.
    EXPECT_NEAR(Audio().PlayingTime(), 0.2f + 1.0f / 90, 0.03f);
    Audio().SetPlayingTime(0.5f);
    EXPECT_NEAR(Audio().PlayingTime(), 0.5f, 1e-5);
    // From 0.5 s only 0.1 s of the clip is left, and at pitch 2 this step would cover 0.2 s, so
    // the end is reached on the way.
    Seconds(0.1); // the end of a clip that no longer loops
    EXPECT_FALSE(Audio().IsAudioPlaying());
    Audio().Play(2);
    Audio().StopBGMusic();
    EXPECT_FALSE(Audio().IsAudioPlaying());
    // Stopping also resets the pitch and the position, so the next song does not inherit the
    // double speed.
    EXPECT_EQ(Channel()->Pitch(), 1);
    EXPECT_EQ(Audio().PlayingTime(), 0);
}

} // namespace
