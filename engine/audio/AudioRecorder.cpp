/*
 * Appends a copy of each announced event to a vector through a listener registered for the
 * object's lifetime.
 */
#include "engine/audio/AudioRecorder.h"

#include <algorithm>

namespace engine {

AudioRecorder::AudioRecorder()
{
    // The listener holds this, so the destructor must remove it.
    listener_ = AudioSystem::AddListener([this](const AudioEvent& event) { events_.push_back(event); });
}

AudioRecorder::~AudioRecorder() { AudioSystem::RemoveListener(listener_); }

std::vector<std::string> AudioRecorder::ClipNames(AudioEventType type) const
{
    std::vector<std::string> names;
    // An event without a clip adds an empty name, keeping the size equal to Count.
    for (const auto& event : events_)
        if (event.type == type)
            names.push_back(event.clip ? event.clip->Name() : std::string());
    return names;
}

int AudioRecorder::Count(AudioEventType type) const
{
    return int(std::count_if(events_.begin(), events_.end(), [type](const AudioEvent& e) { return e.type == type; }));
}

} // namespace engine
