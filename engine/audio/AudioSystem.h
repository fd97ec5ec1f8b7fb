#pragma once
// The audio output: SDL_mixer opens the sound device and decodes clips, and our
// mixer (AudioMixer) fills the device's stream from SDL_mixer's callback.
// Headless runs and tests use the null device instead: nothing is played, and
// the frame loop mixes the frame's unscaled duration in frames, so positions
// advance with the frame clock exactly as they would on a device.
//
// Everything that starts, pauses or stops a sound is announced to listeners on
// the main thread (AudioRecorder keeps a list of them for tests).
#include "engine/audio/AudioMixer.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class AudioOutput { Device, Null };

enum class AudioEventType { OneShot, Play, Pause, UnPause, Stop };

struct AudioEvent {
    AudioEventType type = AudioEventType::Play;
    std::shared_ptr<const AudioClip> clip;   // what sounds (may be empty for Stop)
    VoiceId voice = 0;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    double position = 0;                     // frames into the clip when the event happened
};

class AudioSystem {
public:
    static constexpr int DeviceBufferFrames = 512;
    // The null device's dummy driver only gives the decoder its format, but its
    // thread sleeps a buffer at a time and closing waits for it: headless, where
    // nothing waits on idle CPU, the buffer is short so that a run ends at once.
    static constexpr int HeadlessNullBufferFrames = 128;

    // A device that cannot be opened falls back to the null device, with a warning.
    static bool Open(AudioOutput output);
    static void Close();
    static bool IsOpen();
    static AudioOutput Output();
    // Opens what the run calls for when nothing is open yet: the sound device for
    // a windowed run, the null device for headless runs and tests.
    static bool EnsureOpen();

    // Null device: mixes the last frame's unscaled duration. Device: nothing.
    static void Update();
    // Null device: mixes `seconds` worth of frames now.
    static void Advance(double seconds);

    static AudioMixer& Mixer();
    static VoiceId PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1);

    using Listener = std::function<void(const AudioEvent&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    static void Notify(const AudioEvent& event);

    // Null device only: sees every block the frame step mixes (tests).
    using Tap = std::function<void(const float* interleaved, int frames)>;
    static void SetTap(Tap tap);
};

} // namespace engine
