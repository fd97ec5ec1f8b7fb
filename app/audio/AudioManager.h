#pragma once
// The one place where the app makes sound. Effect sounds (the knock of a
// strike) are clips of the built-in resources under "Audio/", cached by name
// and played as one-shots that overlap freely; they obey the user's sound
// setting. The music channel is the scene's first audio player
// (Common::FirstAudioSource): one seekable, looping recording at a time,
// fetched by song id through AssetBundleManager::DownLoadSong; it ignores the
// sound setting. Only the song last asked for may take the channel: a clip that
// arrives for an earlier request is dropped, and one that arrives after a pause
// is placed on the channel ready, not started.
#include "app/core/CallBack.h"
#include "app/core/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Handle.h"

#include <any>
#include <map>
#include <memory>
#include <string>

class AudioManager : public Singleton<AudioManager>, public engine::Tracked {
    friend class Singleton<AudioManager>;
    AudioManager() = default;

public:
    // Takes Common::FirstAudioSource as the music channel.
    void Init() override;
    void Dispose() override {}

    // Plays the effect clip "Audio/<audio>" once, unless the sound setting is 0.
    void PlayAudio(const std::string& audio);
    // Puts song `songId` on the channel and plays it looping from the start. A song
    // already on the channel restarts at once and no callback runs.
    // When the song cannot be had, the channel stops (no earlier song sounds on)
    // and `failCallBack` runs; the download has told the user.
    void PlayAuditionMusic(int songId, const FloatCallBack& progressCallBack, const CallBack& callBack,
                           const CallBack& failCallBack = {});
    // Song `songId` on the channel goes on from where it was paused (from the
    // start once it has played to its end); false when it is not on the channel.
    bool ResumeAuditionMusic(int songId);
    // Puts song `_id` on the channel without starting it, then `_success(_id)`.
    void LoadAudio(int _id, const IntCallBack& _success);
    // Looping off, pitch set, play.
    void Play(float pitch);
    void SetLoopState(bool state);
    void Pause();
    // Stops the channel and sets its pitch back to 1.
    void StopBGMusic();

    // Seconds into the channel's clip.
    float PlayingTime() const;
    void SetPlayingTime(float seconds);
    bool IsAudioPlaying() const;
    // Length of the clip last started by PlayAuditionMusic; 0 before the first.
    float ClipLength() const { return clipLength; }

    int LastAudioID = -1; // song id of the clip last placed on the channel; -1 none

private:
    engine::AudioPlayer* Channel() const;
    void OnSongLoaded(int songId, const std::any& obj, const CallBack& callBack);
    void OnLoadAudioLoaded(int _id, const std::any& obj, const IntCallBack& _success);

    engine::Handle<engine::AudioPlayer> audioSource;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clipDic;
    float clipLength = 0;
    int requestedSongId = -1;   // the song PlayAuditionMusic last asked for; -1 none
    bool wantsPlaying = false;  // false once paused or stopped after that request
};
