#pragma once
// Keeps every audio event (one-shots, plays, pauses, stops) heard while it
// lives, so a test can tell which clip sounded and how.
#include "engine/audio/AudioSystem.h"

#include <string>
#include <vector>

namespace engine {

class AudioRecorder {
public:
    AudioRecorder();
    ~AudioRecorder();
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    const std::vector<AudioEvent>& Events() const { return events_; }
    // Clip names of the events of one type, in order.
    std::vector<std::string> ClipNames(AudioEventType type) const;
    int Count(AudioEventType type) const;
    void Clear() { events_.clear(); }

private:
    std::vector<AudioEvent> events_;
    int listener_ = 0;
};

} // namespace engine
