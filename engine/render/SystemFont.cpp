/*
 * Asks fontconfig for its best match for zh-cn and copies out the file and face index. A flag
 * records that the library was started, so Shutdown finishes it only then and may be called
 * repeatedly.
 */
#include "engine/render/SystemFont.h"

#include "engine/core/Log.h"

#include <fontconfig/fontconfig.h>

namespace engine {
namespace {

bool& Started()
{
    static bool started = false;
    return started;
}

} // namespace

SystemFont::Face SystemFont::Chinese()
{
    Face found;
    if (!FcInit())
        return found;
    Started() = true;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    // Matching expects both substitutions first: the configured rules, then defaults for whatever
    // is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        FcChar8* file = nullptr;
        // The string belongs to `match`, so it is copied before the pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            found.file = reinterpret_cast<const char*>(file);
        int index = 0;
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
            found.index = index;
        FcLangSet* langs = nullptr;
        // A match is only the nearest font, which may lack the language altogether.
        if (FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
            FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh-cn")) == FcLangDifferentLang)
            Log::Warning("Font " + found.file + " does not cover Chinese; install fonts-wqy-microhei");
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

void SystemFont::Shutdown()
{
    if (!Started())
        return;
    FcFini();
    Started() = false;
}

} // namespace engine
