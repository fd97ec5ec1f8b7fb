/*
 * Plays effect clips and runs the single music channel. A song request records what is wanted,
 * goes to AssetBundleManager, and comes back through a handler that checks the record before it
 * touches the channel. requestedSongId and wantsPlaying hold the latest wish, while LastAudioID
 * names what the channel really carries. Init has to find the player first; without one, channel
 * calls log an error and do nothing more.
 */
#include "app/audio/AudioManager.h"

#include "app/core/Common.h"
#include "app/core/MessageManager.h"
#include "app/data/UserDataManager.h"
#include "app/resources/AssetBundleManager.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

// The pointer form of any_cast returns null on a mismatch instead of throwing, so an empty value
// or another type comes out as a null clip.
std::shared_ptr<engine::AudioClip> AsClip(const std::any& obj)
{
    if (auto* clip = std::any_cast<std::shared_ptr<engine::AudioClip>>(&obj))
        return *clip;
    return nullptr;
}

} // namespace

void AudioManager::Init()
{
    audioSource = Common::FirstAudioSource();
    clipDic.clear();
}

// Looked up on every use, because the player can vanish while this singleton lives on. Callers
// must handle null.
engine::AudioPlayer* AudioManager::Channel() const
{
    engine::AudioPlayer* channel = audioSource.Get();
    if (!channel)
        engine::Log::Error("the audioSource is null");
    return channel;
}

void AudioManager::PlayAudio(const std::string& audio)
{
    // Tested before the lookup, so a muted effect is not even loaded.
    if (UserDataManager::Instance().Sound() == 0)
        return;
    auto it = clipDic.find(audio);
    // A name whose load failed stays in the map with a null clip; it counts as missing here and is
    // tried again on the next call.
    if (it == clipDic.end() || !it->second) {
        auto clip = engine::Resources::LoadAudioClip("Audio/" + audio);
        it = clipDic.insert_or_assign(audio, clip).first;
    }
    if (!it->second) {
        engine::Log::Error("the audio clip is null " + audio);
        return;
    }
    engine::AudioPlayer::PlayClipAtPoint(it->second, {0, 0, 0}, 1);
}

void AudioManager::PlayAuditionMusic(int songId, const FloatCallBack& progressCallBack, const CallBack& callBack,
                                     const CallBack& failCallBack)
{
    // Recorded before the shortcut below, so that it also cancels a pending song. With 5 on the
    // channel and 7 on its way, asking for 5 again makes OnSongLoaded drop 7.
    requestedSongId = songId;
    wantsPlaying = true;
    if (songId == LastAudioID) {
        if (engine::AudioPlayer* channel = Channel()) {
            channel->Stop();
            channel->SetLoop(true);
            channel->SetTimeSamples(0);
            channel->Play();
        }
        return;
    }
    engine::Handle<AudioManager> self(this);
    ObjectCallBack onLoad([self, songId, callBack](const std::any& obj) {
        if (AudioManager* manager = self.Get())
            manager->OnSongLoaded(songId, obj, callBack);
    });
    // The download has told the user; the channel falls silent, so nothing
    // sounds under the new title as if it were playing.
    StringCallBack onFail([self, songId, failCallBack](const std::string&) {
        AudioManager* manager = self.Get();
        // A failed download that has been superseded must not silence the song asked for since.
        if (!manager || songId != manager->requestedSongId)
            return;
        manager->StopBGMusic();
        // With the id cleared, a new request for the earlier song goes through the download again
        // and ResumeAuditionMusic refuses it.
        manager->LastAudioID = -1;
        manager->clipLength = 0;
        if (failCallBack)
            failCallBack();
    });
    AssetBundleManager::Instance().DownLoadSong(songId, onLoad, progressCallBack, onFail);
}

bool AudioManager::ResumeAuditionMusic(int songId)
{
    engine::AudioPlayer* channel = Channel();
    if (!channel || songId != LastAudioID)
        return false;
    // Resuming counts as a request too: a different song still being fetched is dropped when it
    // arrives.
    requestedSongId = songId;
    wantsPlaying = true;
    // UnPause keeps the position, so it is tried first; Play is the fallback if the channel is
    // still silent.
    if (!channel->IsPlaying())
        channel->UnPause();
    if (!channel->IsPlaying())
        channel->Play(); // it had played to its end
    return true;
}

void AudioManager::OnSongLoaded(int songId, const std::any& obj, const CallBack& callBack)
{
    if (songId != requestedSongId)
        return; // another song was asked for since
    auto clip = AsClip(obj);
    if (!clip) {
        engine::Log::Error("the song is not an audio clip " + std::to_string(songId));
        return;
    }
    engine::AudioPlayer* channel = Channel();
    if (!channel)
        return;
    channel->Stop();
    // Set only after the clip and the channel have been checked, so a bad result leaves the
    // earlier song and its id untouched.
    LastAudioID = songId;
    clipLength = clip->Length();
    channel->SetClip(clip);
    channel->SetLoop(true);
    // The id is already set, so ResumeAuditionMusic can start this song later. The callback does
    // not run on this path.
    if (!wantsPlaying)
        return; // paused while it was fetched: ready for the next play
    channel->Play();
    if (callBack)
        callBack();
}

void AudioManager::LoadAudio(int _id, const IntCallBack& _success)
{
    engine::Handle<AudioManager> self(this);
    ObjectCallBack onLoad([self, _id, _success](const std::any& obj) {
        if (AudioManager* manager = self.Get())
            manager->OnLoadAudioLoaded(_id, obj, _success);
    });
    // Progress goes out as a broadcast with a float, so a receiver must listen for that message
    // with that type.
    FloatCallBack onProgress([](float p) { MessageManager::BroadMessage<float>("OnHandleDownLoad", p); });
    AssetBundleManager::Instance().DownLoadSong(_id, onLoad, onProgress); // a failure tells the user itself
}

void AudioManager::OnLoadAudioLoaded(int _id, const std::any& obj, const IntCallBack& _success)
{
    // Updated before the callback, which therefore already sees the new id.
    LastAudioID = _id;
    if (engine::AudioPlayer* channel = Channel())
        channel->SetClip(AsClip(obj));
    if (_success)
        _success(_id);
}

// Starts whatever clip the channel holds. The pitch stays until StopBGMusic or another Play
// changes it.
void AudioManager::Play(float pitch)
{
    if (engine::AudioPlayer* channel = Channel()) {
        channel->SetLoop(false);
        channel->SetPitch(pitch);
        channel->Play();
    }
}

void AudioManager::SetLoopState(bool state)
{
    if (engine::AudioPlayer* channel = Channel())
        channel->SetLoop(state);
}

void AudioManager::Pause()
{
    // Cleared even without a channel, so a song still being fetched is placed but not started.
    wantsPlaying = false;
    if (engine::AudioPlayer* channel = Channel())
        channel->Pause();
}

void AudioManager::StopBGMusic()
{
    wantsPlaying = false;
    if (engine::AudioPlayer* channel = Channel()) {
        channel->Stop();
        channel->SetPitch(1);
    }
}

float AudioManager::PlayingTime() const
{
    engine::AudioPlayer* channel = Channel();
    // Zero can mean the start of the clip or no channel at all.
    return channel ? channel->Time() : 0;
}

void AudioManager::SetPlayingTime(float seconds)
{
    if (engine::AudioPlayer* channel = Channel())
        channel->SetTime(seconds);
}

bool AudioManager::IsAudioPlaying() const
{
    engine::AudioPlayer* channel = Channel();
    return channel && channel->IsPlaying();
}
