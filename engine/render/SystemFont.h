#pragma once
// The font face the system offers for Chinese text: on the desktop the one
// fontconfig ranks first for zh-cn, in a browser the font packed with the site.
#include <string>

namespace engine {

class SystemFont {
public:
    struct Face {
        std::string file;   // empty: none found
        long index = 0;     // the face within a collection
    };
    static Face Chinese();
    // Frees what the lookup holds; a later Chinese() starts it again.
    static void Shutdown();
};

} // namespace engine
