// Headless frame cost: the software renderer drawing a screenful of sprites or
// of text at the default window size.
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kWidth = 405, kHeight = 877;

// Fills each texture by writing straight into its SDL surface. Every call to Create yields a
// separate texture object, and that separateness, not the pixel colours, sets the number of
// distinct textures drawn. The caller takes an index modulo the result's size, so count must be at
// least 1.
std::vector<std::shared_ptr<Texture>> MakeSprites(int count)
{
    std::vector<std::shared_ptr<Texture>> sprites;
    for (int i = 0; i < count; ++i) {
        auto texture = Texture::Create(64, 64, "sprite" + std::to_string(i));
        SDL_Surface* s = texture->Surface();
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Rows are stepped by the surface's pitch, not by 64 * 4, because SDL may pad
                // them.
                auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                int dx = x - 32, dy = y - 32;
                // The cast wraps red at 256: sprite 7 gets 280 - 256 = 24. Green and blue peak at
                // 63 * 4 = 252 and never wrap.
                p[0] = std::uint8_t(40 * i), p[1] = std::uint8_t(x * 4), p[2] = std::uint8_t(y * 4);
                p[3] = dx * dx + dy * dy < 30 * 30 ? 255 : 0;   // a disc with transparent corners
            }
        sprites.push_back(texture);
    }
    return sprites;
}

// Maps the square from -1 to 1 through the transform, hence the half size as scale: size 64
// reaches 32 pixels either side of the centre. The corners run round the outline in the same order
// as the text quads below.
void AddSprite(DrawList& list, const std::shared_ptr<Texture>& texture, Vector2 centre, float size, float degrees)
{
    Affine2D m = Affine2D::Trs(centre, degrees, {size / 2, size / 2});
    Vector2 corners[4] = {m.Apply({-1, -1}), m.Apply({-1, 1}), m.Apply({1, 1}), m.Apply({1, -1})};
    list.AddQuad(texture, corners, {0, 0}, {1, 1}, Color::White());
}

// The floor under every frame: clearing the screen.
void BM_EmptyFrame(benchmark::State& state)
{
    Renderer renderer;
    if (!renderer.CreateHeadless(kWidth, kHeight)) {
        state.SkipWithError("no headless renderer");
        return;
    }
    for (auto _ : state) {
        renderer.BeginFrame({0.1f, 0.1f, 0.1f, 1});
        renderer.Present();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// range(0): distinct textures (1 = one batched command); range(1): 1 = rotated quads.
void BM_DrawSprites(benchmark::State& state)
{
    Renderer renderer;
    if (!renderer.CreateHeadless(kWidth, kHeight)) {
        state.SkipWithError("no headless renderer");
        return;
    }
    auto sprites = MakeSprites(static_cast<int>(state.range(0)));
    bool rotated = state.range(1) != 0;
    // The list is filled once, before the timed loop, so the figure covers drawing it and not
    // building it.
    DrawList list;
    for (int i = 0; i < 200; ++i) {
        // The steps scatter the centres without randomness, so every run draws the same picture. x
        // stays within 20 to 384 and y within 20 to 856; sprite 10 lands at (25, 550). A sprite
        // near an edge can stick out of the screen.
        Vector2 centre{float(20 + (i * 37) % (kWidth - 40)), float(20 + (i * 53) % (kHeight - 40))};
        // With 20 textures, neighbours in the list never share one; with a single texture all 200
        // do.
        AddSprite(list, sprites[i % sprites.size()], centre, 64, rotated ? float(i * 7 % 360) : 0.0f);
    }
    for (auto _ : state) {
        renderer.BeginFrame({0.1f, 0.1f, 0.1f, 1});
        renderer.Draw(list);
        renderer.Present();
    }
    state.counters["commands"] = renderer.Stats().commands;
    // Must match the sprite count of the loop above, or the items per second are wrong.
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_DrawSprites)->ArgNames({"textures", "rotated"})->Args({1, 0})->Args({20, 0})->Args({20, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_DrawText(benchmark::State& state)
{
    Renderer renderer;
    if (!renderer.CreateHeadless(kWidth, kHeight)) {
        state.SkipWithError("no headless renderer");
        return;
    }
    TextStyle style;
    style.pixelSize = 16;
    DrawList list;
    for (int i = 0; i < 20; ++i) {
        // Rasterised outside the timed loop, which therefore measures only drawing finished
        // pictures.
        auto picture = FontLibrary::Rasterize("今日功德 " + std::to_string(1000 + i * 37), style);
        if (!picture) {
            state.SkipWithError("no font");
            return;
        }
        // Lines sit 40 pixels apart, from y = 837 down to 77, each quad at its picture's own pixel
        // size.
        float x = 20, y = float(kHeight - 40 - i * 40), w = float(picture->Width()), h = float(picture->Height());
        Vector2 corners[4] = {{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}};
        list.AddQuad(picture, corners, {0, 0}, {1, 1}, state.range(0) ? Color{0.9f, 0.8f, 0.3f, 1} : Color::White());
    }
    for (auto _ : state) {
        renderer.BeginFrame({0.1f, 0.1f, 0.1f, 1});
        renderer.Draw(list);
        renderer.Present();
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
// range(0): 1 = tinted (as text is drawn), 0 = white.
BENCHMARK(BM_DrawText)->ArgName("tinted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What one text change costs: rasterising a line of Chinese.
void BM_RasterizeText(benchmark::State& state)
{
    TextStyle style;
    style.pixelSize = static_cast<int>(state.range(0));
    int i = 0;
    for (auto _ : state) {
        // The rising number gives every iteration a text not asked for before in this run.
        auto picture = FontLibrary::Rasterize("功德+" + std::to_string(++i), style);
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_RasterizeText)->Arg(16)->Arg(48)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
