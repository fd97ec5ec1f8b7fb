// A full-screen backdrop of the app (the scripture hall, 405 × 878 pixels)
// rasterised whole, and in bands at once (SvgBands), wall time. Compare the
// two of one run; the gain depends on free cores.
#include "engine/render/SvgBands.h"

#include <BuildInfo.h>
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

SDL_Surface* Whole(const std::string& text, int width, int height)
{
    SDL_RWops* memory = SDL_RWFromConstMem(text.data(), int(text.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(memory, width, height);
    SDL_RWclose(memory);
    return surface;
}

std::string Backdrop()
{
    std::ifstream file(std::string(WOODENFISH_ASSET_DIR) + "/resources/Atlas/Scripture/hall_wood.svg");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void BM_RasteriseBackdrop(benchmark::State& state)
{
    const std::string text = Backdrop();
    const bool banded = state.range(0) != 0;
    for (auto _ : state) {
        SDL_Surface* drawn = banded ? engine::SvgBands::Draw(text, 405, 878, &Whole) : Whole(text, 405, 878);
        if (!drawn) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        SDL_FreeSurface(drawn);
    }
}
BENCHMARK(BM_RasteriseBackdrop)->ArgName("bands")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
