#pragma once
// The entry component of the start scene. Its creation hook guards against a
// second copy, applies the log switch, keeps the app's root across scene loads
// and finds the scene's fixed nodes; before its first frame it starts the
// services and opens the first panel.
#include "engine/core/Component.h"

class Game : public engine::Component {
public:
    static inline bool InitState = false;   // one value for the whole process
    bool DebugShow = true;                  // engine log on or off (editor setting)

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool state);
};
