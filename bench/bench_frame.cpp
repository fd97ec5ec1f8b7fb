// Cost of one whole frame (components, tweens, draw list, software rendering)
// of a screen of about 200 UI nodes, headless at the default window size: with
// the picture changing every frame, and idle (nothing changes, nothing drawn).
#include "HeadlessBench.h"

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace engine;

namespace {

// Paints a square of four-byte pixels whose fourth byte, the alpha, is opaque only inside the
// disc.
std::shared_ptr<Sprite> DiscSprite(int size)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::Create(size, size, "disc");
    SDL_Surface* s = sprite->texture->Surface();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Rows are stepped by the surface's pitch, since a row may be padded beyond size * 4
            // bytes.
            auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            int dx = x - size / 2, dy = y - size / 2;
            p[0] = 200, p[1] = std::uint8_t(120 + x), p[2] = 60;
            // For size 64 the limit is 1024, a radius of 32: the centre passes with 0, while x =
            // 0, y = 32 gives exactly 1024 and stays transparent.
            p[3] = dx * dx + dy * dy < size * size / 4 ? 255 : 0;
        }
    sprite->rect = {0, 0, float(size), float(size)};
    return sprite;
}

UIRect* AddRect(SceneObject* object, Vector2 anchored, Vector2 size)
{
    auto* rect = object->AddComponent<UIRect>();
    rect->SetAnchoredPosition(anchored);
    rect->SetSizeDelta(size);
    return rect;
}

// 1 canvas, 1 backdrop, 148 sprites in a grid, 50 texts: 200 nodes.
SceneObject* BuildScreen()
{
    SceneObject* root = Scene::Create("Canvas");
    root->AddComponent<UIRect>();
    root->AddComponent<Canvas>()->Refresh();
    SceneObject* back = root->CreateChild("Backdrop");
    auto* rect = back->AddComponent<UIRect>();
    // Anchors on opposite corners with a zero size delta stretch the backdrop over the whole
    // canvas.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    back->AddComponent<Image>()->SetColor({0.2f, 0.12f, 0.06f, 1});
    // All the grid images share this one sprite, so the disc is painted once.
    auto sprite = DiscSprite(64);
    for (int i = 0; i < 148; ++i) {
        SceneObject* item = root->CreateChild("Item" + std::to_string(i));
        // Ten columns, with integer division giving the row: item 147 is column 7, row 14, placed
        // at (175, 700).
        AddRect(item, {float(i % 10) * 70 - 315, float(i / 10) * 100 - 700}, {64, 64});
        item->AddComponent<Image>()->SetSprite(sprite);
    }
    for (int i = 0; i < 50; ++i) {
        SceneObject* label = root->CreateChild("Label" + std::to_string(i));
        // Five columns of ten rows: label 49 lands at (280, 650).
        AddRect(label, {float(i % 5) * 140 - 280, float(i / 5) * 150 - 700}, {130, 40});
        auto* text = label->AddComponent<Text>();
        text->SetText("功德+" + std::to_string(i));
        text->SetFontSize(26);
    }
    return root;
}

// Opens the app, builds the screen and runs one frame before the timed loop starts, so first-frame
// work stays out of the figures.
struct HeadlessApp {
    HeadlessApp()
    {
        ApplicationOptions options;
        options.headless = true;
        options.fixedStep = 1.0f / 90.0f;
        std::string error;
        Application::Open(options, error);
        root = BuildScreen();
        Application::RunFrame();
    }
    ~HeadlessApp()
    {
        // The scene's objects go while the application is still open.
        Scene::Clear();
        Application::Close();
    }
    SceneObject* root;
};

void BM_FrameChanging(benchmark::State& state)
{
    HeadlessApp app;
    SceneObject* moving = app.root->Find("Item0");
    float angle = 0;
    for (auto _ : state) {
        // The angle keeps growing, so each timed frame has a new rotation to draw.
        angle += 1;
        moving->SetLocalEulerAngles({0, 0, angle});
        Application::RunFrame();
    }
}
BENCHMARK(BM_FrameChanging)->Unit(benchmark::kMillisecond);

// Touches nothing between frames; the constructor's frame has already run with the finished
// screen.
void BM_FrameIdle(benchmark::State& state)
{
    HeadlessApp app;
    for (auto _ : state)
        Application::RunFrame();
}
BENCHMARK(BM_FrameIdle)->Unit(benchmark::kMicrosecond);

} // namespace

// The offscreen driver is set before a benchmark opens the app, and only if the environment names
// none.
int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
