#pragma once
// What a browser page may ask the running app, for its tests and its own
// script: where an object is (to tap it) and what a text object showed in
// the last presented frame; and for the figures, each frame's work and when
// the first frame showed. AfterFrame runs after every frame of the page's.
namespace engine {

class PageHooks {
public:
    static void AfterFrame();
};

} // namespace engine
