#pragma once
// App-wide constants of the screen and the path accessors of the installation,
// persistent and application data. Accessors return plain strings and never
// check that a file exists.
#include <string>

class AppConstant {
public:
    static constexpr float ResolutionWidth = 720;
    static constexpr float ResolutionHeight = 1560;
    static int ScreenWidth();
    static int ScreenHeight();
    static inline float CanvasWidth = 0;
    static inline float CanvasHeight = 0;
    static const std::string& Version();

    struct Point {
        float x, y;
    };
    static Point CenterPoint() { return {CanvasWidth * 0.5f, CanvasHeight * 0.5f}; }
    static float RealWidthScale() { return CanvasWidth / ResolutionWidth; }
    static float RealHeightScale() { return CanvasHeight / ResolutionHeight; }

    // installation data path + "/"
    static std::string StreamingAsset();
    static std::string GetStreamingAsset();
    // "file://" + persistent data path (+ "/" for the property form)
    static std::string PersistentDataPath();
    static std::string GetPersistentDataPath();
    // "file://" + application data path (+ "/")
    static std::string DataPath();
    static std::string GetDataPath();
    // persistent data path + "/json/"
    static std::string JsonDataPath();
};
