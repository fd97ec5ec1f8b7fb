// Rasterises the app's SVG icon into a square PNG of the given size, for the
// desktop's icon theme (run by the build for each size it installs).
//   woodenfish_icon_maker ICON.svg OUT.png PIXELS
#include "engine/render/ImageFile.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    int pixels = argc == 4 ? std::atoi(argv[3]) : 0;
    if (pixels <= 0 || pixels > 4096) {
        std::fprintf(stderr, "usage: woodenfish_icon_maker ICON.svg OUT.png PIXELS\n");
        return 2;
    }
    auto picture = engine::ImageFile::LoadSvg(argv[1], pixels, pixels);
    if (!picture || picture->Width() != pixels || picture->Height() != pixels) {
        std::fprintf(stderr, "woodenfish_icon_maker: %s did not make a %d × %d picture\n", argv[1], pixels, pixels);
        return 1;
    }
    return engine::ImageFile::SavePng(*picture, argv[2]) ? 0 : 1;
}
