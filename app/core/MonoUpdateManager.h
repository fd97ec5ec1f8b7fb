#pragma once
// The per-frame hub: services and screens that are not scene components get a
// call once per frame (and per fixed step, and after all per-frame hooks)
// through three chains. Appending never checks for duplicates; removal takes
// the last occurrence of the same target and method.
#include "app/core/CallBack.h"
#include "app/core/MonoSingleton.h"

struct ActionFamily;
// The platform's plain parameterless action.
using Action = MulticastCallBack<ActionFamily>;

class MonoUpdateManager : public MonoSingleton<MonoUpdateManager> {
public:
    static void RegisterUpdate(const Action& updateCallBack);
    static void RegisterFixedUpdate(const Action& fixedUpdateCallBack);
    static void RegisterLateUpdate(const Action& lateUpdateCallBack);
    static void RemoveUpdate(const Action& updateCallBack);
    static void RemoveFixedUpdate(const Action& fixedUpdateCallBack);
    static void RemoveLateUpdate(const Action& lateUpdateCallBack);

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    static inline Action updateAction;
    static inline Action fixedUpdateAction;
    static inline Action lateUpdateAction;
};
