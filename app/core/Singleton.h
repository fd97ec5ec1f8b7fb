#pragma once
// Base of the app's plain services: the first read of Instance() creates the
// service with its parameterless constructor and then runs its Init().
// Services live until the process ends, or until the state resets run
// (engine::StateResets), which a service joins when it is made.
#include "engine/core/StateResets.h"

#include <memory>

template <class T>
class Singleton {
public:
    static T& Instance()
    {
        if (!instance) {
            instance.reset(new T());
            engine::StateResets::Add(&instance, [] { instance.reset(); });
            instance->Init();
        }
        return *instance;
    }
    // Creates the service at a chosen moment: X::Instance().StartUp().
    void StartUp() {}
    virtual void Release() { instance.reset(); }
    virtual void Init() {}
    virtual void Dispose() = 0;
    virtual ~Singleton() = default;

    static bool HasInstance() { return instance != nullptr; }
    // Drops the service so that the next Instance() builds a fresh one.
    static void ResetForTests() { instance.reset(); }

protected:
    Singleton() = default;
    static inline std::unique_ptr<T> instance;
};
