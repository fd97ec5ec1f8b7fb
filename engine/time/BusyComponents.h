#pragma once
// The live components of one kind, asked together when they next need a frame
// (a playing particle system, a gliding scroll area, a banner's next slide).
// A component joins in its constructor and leaves in its destructor; only
// those active and enabled are asked, through their `FrameNeed Need() const`.
#include "engine/time/FrameSteps.h"

#include <unordered_set>

namespace engine {

template <class T>
class BusyComponents {
public:
    static void Join(const T* component)
    {
        static const int needId = FrameSteps::AddNeed(&BusyComponents::Soonest);
        (void)needId;
        Live().insert(component);
    }
    static void Leave(const T* component) { Live().erase(component); }

private:
    // Never destroyed: components that outlive main leave after it.
    static std::unordered_set<const T*>& Live()
    {
        static auto* live = new std::unordered_set<const T*>;
        return *live;
    }
    static FrameNeed Soonest()
    {
        FrameNeed soonest = FrameNeed::None();
        for (const T* component : Live())
            if (component->IsActiveAndEnabled())
                soonest = soonest.Sooner(component->Need());
        return soonest;
    }
};

} // namespace engine
