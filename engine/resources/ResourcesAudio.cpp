// Sounds from the resource folder.
#include "engine/resources/Resources.h"

#include "engine/audio/AudioClip.h"

#include <map>

namespace engine {

std::shared_ptr<AudioClip> Resources::LoadAudioClip(const std::string& path)
{
    // Weak references: the map does not keep a clip alive. Once the last holder lets go, lock()
    // gives null, and the file is loaded again and its entry overwritten.
    static std::map<std::string, std::weak_ptr<AudioClip>> cache;
    if (auto it = cache.find(path); it != cache.end())
        if (auto alive = it->second.lock())
            return alive;
    std::string file = ResolveFile(path, {".wav", ".ogg", ".mp3"});
    if (file.empty())
        return nullptr;
    auto clip = AudioClip::LoadFile(file);
    if (clip)
        cache[path] = clip;
    return clip;
}

} // namespace engine
