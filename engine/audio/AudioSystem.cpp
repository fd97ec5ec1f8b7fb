#include "engine/audio/AudioSystem.h"

#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/platform/Platform.h"
#include "engine/time/FrameSteps.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

namespace engine {
namespace {

struct OutputState {
    bool open = false;
    AudioOutput output = AudioOutput::Null;
    double pendingFrames = 0;          // null device: frames owed but not yet mixed
    std::vector<float> scratch;
    AudioSystem::Tap tap;
    std::map<int, AudioSystem::Listener> listeners;
    int nextListener = 1;
};

OutputState& State()
{
    static OutputState state;
    static KeptReset reset;
    reset.Keep([] { AudioSystem::SetTap({}); AudioSystem::Mixer().StopAllOneShots(); });
    return state;
}

// Never destroyed: the device thread may still call the hook while statics go away.
AudioMixer& TheMixer()
{
    static AudioMixer* mixer = new AudioMixer();
    return *mixer;
}

void DeviceHook(void*, Uint8* stream, int length)
{
    TheMixer().Mix(reinterpret_cast<float*>(stream), length / int(sizeof(float) * AudioClip::Channels));
}

// SDL_mixer on the current audio driver, in the clip format.
bool OpenMixer(std::string& error, int bufferFrames = AudioSystem::DeviceBufferFrames)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudioDevice(AudioClip::Frequency, AUDIO_F32SYS, AudioClip::Channels, bufferFrames, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void CloseMixer()
{
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    if (SDL_WasInit(SDL_INIT_AUDIO))
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void RegisterFrameStep()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    FrameSteps::Add(FrameStage::AfterUpdate, &AudioSystem::Update);
    std::atexit(&AudioSystem::Close);
}

void MixNull(std::int64_t frames)
{
    auto& state = State();
    constexpr int Block = 1024;
    state.scratch.resize(size_t(Block) * AudioClip::Channels);
    while (frames > 0) {
        int n = int(std::min<std::int64_t>(frames, Block));
        TheMixer().Mix(state.scratch.data(), n);
        if (state.tap)
            state.tap(state.scratch.data(), n);
        frames -= n;
    }
}

// A frame step of 0.02 s arrives as the float 0.0199999996, which is 959.99998
// frames; fifty of them would fall a frame short of a second. The step is taken
// as the shortest decimal that reads back as the same float, "0.02".
double AsWritten(float seconds)
{
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, seconds);
    double value = seconds;
    std::from_chars(text, written.ptr, value);
    return value;
}

} // namespace

bool AudioSystem::Open(AudioOutput output)
{
    auto& state = State();
    if (state.open)
        Close();
    std::string error;
    bool opened = false;
    if (output == AudioOutput::Device) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        opened = OpenMixer(error);
        if (opened) {
            Mix_HookMusic(&DeviceHook, nullptr);
        } else {
            Log::Warning("no sound device, playing silently: " + error);
            output = AudioOutput::Null;
        }
    }
    if (output == AudioOutput::Null) {
        // The dummy driver gives SDL_mixer a format to decode into and plays nothing.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened = OpenMixer(error, Platform::Headless() ? HeadlessNullBufferFrames : DeviceBufferFrames);
        if (!opened)
            Log::Error("the audio decoder cannot start: " + error);
    }
    state.open = true; // even without SDL_mixer the null device advances voices
    state.output = output;
    state.pendingFrames = 0;
    RegisterFrameStep();
    return opened;
}

void AudioSystem::Close()
{
    auto& state = State();
    if (!state.open)
        return;
    CloseMixer();
    state.open = false;
}

bool AudioSystem::IsOpen() { return State().open; }
AudioOutput AudioSystem::Output() { return State().output; }

bool AudioSystem::EnsureOpen()
{
    if (State().open)
        return true;
    return Open(Platform::WindowOpen() ? AudioOutput::Device : AudioOutput::Null);
}

void AudioSystem::Update()
{
    auto& state = State();
    if (!state.open || state.output != AudioOutput::Null)
        return;
    Advance(AsWritten(Time::UnscaledDeltaTime()));
}

void AudioSystem::Advance(double seconds)
{
    auto& state = State();
    if (!state.open || state.output != AudioOutput::Null || !(seconds > 0))
        return;
    // Whole frames are counted with a little tolerance for steps such as 1/90 s
    // that no decimal writes exactly; the carry may dip below zero by as much,
    // which keeps the running total exact.
    state.pendingFrames += seconds * AudioClip::Frequency;
    auto frames = std::int64_t(std::floor(state.pendingFrames + 1e-3));
    state.pendingFrames -= double(frames);
    MixNull(frames);
}

AudioMixer& AudioSystem::Mixer() { return TheMixer(); }

VoiceId AudioSystem::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume)
{
    if (!clip)
        return 0;
    EnsureOpen();
    VoiceId id = TheMixer().PlayOneShot(clip, volume);
    if (id) {
        AudioEvent event;
        event.type = AudioEventType::OneShot;
        event.clip = std::move(clip);
        event.voice = id;
        event.volume = volume;
        Notify(event);
    }
    return id;
}

int AudioSystem::AddListener(Listener listener)
{
    auto& state = State();
    int id = state.nextListener++;
    state.listeners[id] = std::move(listener);
    return id;
}

void AudioSystem::RemoveListener(int id) { State().listeners.erase(id); }

void AudioSystem::Notify(const AudioEvent& event)
{
    // A listener may remove itself while it hears the event.
    auto listeners = State().listeners;
    for (auto& [id, listener] : listeners)
        if (listener)
            listener(event);
}

void AudioSystem::SetTap(Tap tap) { State().tap = std::move(tap); }

} // namespace engine
