#pragma once
// Base of the services that must be scene components. Instance() answers the
// component found in the scene or, when there is none, creates a scene object
// named after the class with the component on it and keeps it across scene
// loads. The component's creation hook claims the instance and runs Init().
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

template <class T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance()
    {
        if (!lockObj)
            lockObj = std::make_unique<std::mutex>();
        std::lock_guard<std::mutex> guard(*lockObj);
        if (!instance) {
            instance = engine::Scene::FindComponentOfType<T>();
            if (!instance) {
                engine::SceneObject* holder = engine::Scene::Create(ClassName());
                holder->AddComponent<T>(); // its Awake sets instance
                holder->SetPersistent(true);
            }
        }
        return instance.Get();
    }

    void Startup() {}

    void Awake() override
    {
        if (!instance)
            instance = static_cast<T*>(this);
        Init();
    }

protected:
    virtual void Init() {}

    static std::string ClassName()
    {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && demangled ? demangled : typeid(T).name();
        std::free(demangled);
        return name;
    }

private:
    static inline engine::Handle<T> instance;
    static inline std::unique_ptr<std::mutex> lockObj;
};
