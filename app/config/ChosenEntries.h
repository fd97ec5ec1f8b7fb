#pragma once
// The user's chosen knock, background scene and floating text as rows of
// their tables. A stored id that is not in its table (the table changed
// since it was chosen) gives way to the table's first row, which is stored
// in its place: the lists mark that row and the main screen plays and shows
// it, so every screen agrees on one choice. An empty table answers nullptr.
#include "app/config/SceneConfig.h"
#include "app/config/SoundConfig.h"
#include "app/config/TextConfigure.h"

class ChosenEntries {
public:
    static const SoundConfig* Sound();
    static const SceneConfig* Scene();
    static const TextConfigure* Text();
};
