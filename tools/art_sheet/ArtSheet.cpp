// Lays the main screen's art out the way the screen shows it: every fish look
// with its mallet resting at -8 degrees over every background scene, with the
// bars, buttons, counters and a few floating texts, drawn headless at the
// phone's size and at the 720 x 1560 design size; also the prayer objects.
// Names come from the fish and scene tables, so a sprite the tables name but
// the atlas lacks is reported.
//
//   art_sheet <out-dir> [WxH ...]      (sizes default to 405x877 720x1560)
//
// Writes into <out-dir>/<W>x<H>/: <scene>_<fish>.png for every pair, one
// strip_<scene>.png per scene with the looks side by side, strike_<fish>.png
// with the mallet at the moment it hits, confirm_box.png, and pray_<id>.png
// for the prayer objects. Exits non-zero, naming them, when sprites are missing.
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

#include <BuildInfo.h>
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

namespace {

using Row = std::map<std::string, std::string>;

// The rows of a plain CSV table (no quoted commas), by header name.
std::vector<Row> ReadTable(const std::string& file)
{
    // A file that cannot be opened gives no rows, the same as an empty one; main tests for that.
    std::vector<Row> rows;
    std::ifstream in(file);
    std::string line;
    std::vector<std::string> header;
    // Cuts a line at its commas and drops the carriage return that a Windows line ending leaves on
    // the last cell. For "icon\r" the last other character is at index 3, so four characters are
    // kept. For an empty cell the search gives npos, and npos + 1 wraps to 0, which keeps the cell
    // empty.
    auto split = [](const std::string& text) {
        std::vector<std::string> cells;
        std::stringstream stream(text);
        std::string cell;
        while (std::getline(stream, cell, ','))
            cells.push_back(cell.substr(0, cell.find_last_not_of("\r") + 1));
        return cells;
    };
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        auto cells = split(line);
        // The first line that is not empty names the columns.
        if (header.empty()) {
            header = cells;
            continue;
        }
        Row row;
        // Cells beyond the header are dropped. Columns a short row lacks stay out of the map, so a
        // later at() on them throws instead of giving an empty name.
        for (size_t i = 0; i < header.size() && i < cells.size(); ++i)
            row[header[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

// Shared by PixelScale and MakeCanvas: if they used different values, sprites would be rasterised
// at another size than the canvas shows them.
const float CanvasMatch = 0.5f;
const Color Gold{0.93f, 0.80f, 0.52f, 1};
const Color Cream{0.98f, 0.94f, 0.86f, 1};
// Filled by Picture and Background and read by main after the last size. A set, so a sprite used
// on many screens is reported once.
std::set<std::string> missing;

// Pixels per design unit on the current screen. Pictures are rasterised at the
// size they are shown at: the headless renderer samples the nearest texel, so a
// drawing scaled down by it would look rougher than it does on a phone's GPU.
float PixelScale()
{
    // At 720 x 1560 the scale is 1. At 405 x 877 the two ratios are 0.5625 and about 0.5622, so
    // the match setting hardly changes the result there.
    return engine::Canvas::ScaleFactorFor({float(engine::Screen::Width()), float(engine::Screen::Height())},
                                          {720, 1560}, CanvasMatch);
}

SceneObject* Node(SceneObject* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                  Vector2 pivot = {0.5f, 0.5f})
{
    SceneObject* node = parent->CreateChild(name);
    auto* rect = node->AddComponent<engine::UIRect>();
    // Both anchors are the same point, so the size delta is the node's full size and the position
    // is its pivot's offset from that point.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return node;
}

SceneObject* Picture(SceneObject* parent, const std::string& sprite, Vector2 anchor, Vector2 position, Vector2 size,
                     Vector2 pivot = {0.5f, 0.5f})
{
    SceneObject* node = Node(parent, sprite, anchor, position, size, pivot);
    // Adding 0.5 before the cut to int rounds to the nearest pixel: 300 units at scale 0.5625 are
    // 168.75, which becomes 169.
    auto loaded = engine::Resources::LoadSprite(sprite, int(size.x * PixelScale() + 0.5f), int(size.y * PixelScale() + 0.5f));
    if (!loaded) {
        // The empty node is still returned, so callers can hang children on it without a check,
        // and the run goes on to collect every missing name.
        missing.insert(sprite);
        return node;
    }
    node->AddComponent<engine::Image>()->SetSprite(loaded);
    return node;
}

SceneObject* Label(SceneObject* parent, const std::string& text, int fontSize, Color color, Vector2 anchor,
                   Vector2 position, Vector2 size, bool bold = false)
{
    SceneObject* node = Node(parent, "Label", anchor, position, size);
    auto* label = node->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetBold(bold);
    label->SetWrap(false);
    return node;
}

SceneObject* MakeCanvas()
{
    SceneObject* root = engine::Scene::Create("Canvas");
    root->AddComponent<engine::UIRect>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    // The reference size and match are set before Refresh, so that the canvas is refreshed with
    // them in place.
    canvas->SetReferenceResolution({720, 1560});
    canvas->SetMatchWidthOrHeight(CanvasMatch);
    canvas->Refresh();
    return root;
}

void Background(SceneObject* root, const std::string& path)
{
    // Starts as a point of size zero in the lower left corner. Moving the upper anchor to the
    // opposite corner stretches it over the whole parent.
    SceneObject* node = Node(root, "Scene", {0, 0}, {}, {}, {0.5f, 0.5f});
    node->Rect()->SetAnchorMax({1, 1});
    auto picture = engine::Resources::LoadSprite(path, engine::Screen::Width(), engine::Screen::Height());
    auto texture = picture ? picture->texture : nullptr;
    if (!texture) {
        missing.insert(path);
        return;
    }
    node->AddComponent<engine::RawImage>()->SetTexture(texture);
}

// A round button with its label below.
void RoundButton(SceneObject* parent, const std::string& sprite, const std::string& label, Vector2 anchor, Vector2 at,
                 float size)
{
    Picture(parent, "Atlas/Main/" + sprite, anchor, at, {size, size});
    // The label hangs on the parent, not on the button, so its place is counted from the button's
    // centre. A 96-unit button at height 150 gets its label at 150 - 48 - 22 = 80.
    if (!label.empty())
        Label(parent, label, 24, Cream, anchor, {at.x, at.y - size * 0.5f - 22}, {160, 34});
}

// `malletAngle`: -8 is the rest pose, 0 the moment the mallet hits.
void MainScreen(const Row& fish, const Row& scene, float malletAngle = -8, bool confirmBox = false)
{
    // Nodes are created from back to front: scene, fish, mallet, texts, bars, and last the
    // confirmation box that must cover them.
    SceneObject* root = MakeCanvas();
    Background(root, scene.at("path"));
    const Vector2 mid{0.5f, 0.5f}, top{0.5f, 1}, bottom{0.5f, 0};

    Picture(root, "Atlas/Main/fish_halo", mid, {0, 40}, {720, 720});
    Picture(root, "Atlas/Main/fish_cushion", mid, {0, -170}, {560, 170});
    Picture(root, "Atlas/Fish/" + fish.at("icon"), mid, {0, 20}, {520, 440});
    // The node stands where the mallet turns, and the picture's pivot lies on it, so rotating the
    // node swings the mallet about that point. The pivot is 0.7733 x 300 = 232 units from the
    // picture's left edge and 0.84 x 300 = 252 from its bottom. Changing the picture's size or
    // pivot moves the mallet against the fish.
    SceneObject* anchor = Node(root, "LineAnchor", mid, {313, 371}, {10, 10});
    anchor->SetLocalEulerAngles({0, 0, malletAngle});
    Picture(anchor, "Atlas/Fish/" + fish.at("lineIcon"), mid, {0, 0}, {300, 300}, {0.7733f, 0.84f});

    // The three texts climb to the right: x is -120, -10, 100, y is 300, 390, 480, and the tilt is
    // -14, 2, 18 degrees.
    for (int i = 0; i < 3; ++i) {
        SceneObject* text = Label(root, "功德+1", 40, i == 1 ? Color{1, 215 / 255.0f, 0, 1} : Color::White(), mid,
                                  {-120.0f + 110 * i, 300.0f + 90 * i}, {240, 60}, true);
        text->SetLocalEulerAngles({0, 0, -14.0f + 16 * i});
    }

    // The pivot on its upper edge hangs the bar from the top of the screen. Its children are
    // anchored to that same edge, so their negative heights are distances below the screen's top.
    SceneObject* topBar = Picture(root, "Atlas/Main/top_bar", top, {0, 0}, {720, 330}, {0.5f, 1});
    RoundButton(topBar, "btn_feedback", "", top, {-300, -96}, 76);
    RoundButton(topBar, "btn_setting", "", top, {300, -96}, 76);
    const char* names[2] = {"今日功德", "总功德"};
    const char* values[2] = {"1024", "88888"};
    for (int i = 0; i < 2; ++i) {
        float x = i == 0 ? -170.0f : 170.0f;
        Picture(topBar, "Atlas/Main/counter_plate", top, {x, -210}, {300, 140});
        Label(topBar, names[i], 26, Gold, top, {x - 24, -172}, {200, 36});
        Label(topBar, values[i], 50, Cream, top, {x - 24, -228}, {220, 64}, true);
        Picture(topBar, "Atlas/Main/btn_clear", top, {x + 112, -210}, {52, 52});
    }

    Picture(root, "Atlas/Main/btn_left", mid, {-300, 40}, {88, 88});
    Picture(root, "Atlas/Main/btn_right", mid, {300, 40}, {88, 88});

    // The mirror of the top bar: it stands on the screen's lower edge, and its children's heights
    // count upwards from there.
    SceneObject* bottomBar = Picture(root, "Atlas/Main/bottom_bar", bottom, {0, 0}, {720, 380}, {0.5f, 0});
    Picture(bottomBar, "Atlas/Main/btn_ad_auto", bottom, {-170, 300}, {280, 84});
    Label(bottomBar, "自动敲击", 28, Cream, bottom, {-150, 300}, {200, 40});
    Picture(bottomBar, "Atlas/Main/btn_ad_merit", bottom, {170, 300}, {280, 84});
    Label(bottomBar, "功德+1000", 28, Cream, bottom, {190, 300}, {200, 40});
    const char* icons[5] = {"btn_scene", "btn_text", "btn_pray", "btn_scripture", "btn_sound"};
    const char* labels[5] = {"场景", "文字", "祈福", "经文", "音效"};
    // Centres lie 136 apart, from -272 to 272. The middle button is larger, so its label sits 8
    // units lower than the others, at 72 instead of 80.
    for (int i = 0; i < 5; ++i)
        RoundButton(bottomBar, icons[i], labels[i], bottom, {-272.0f + 136 * i, 150}, i == 2 ? 112.0f : 96.0f);

    if (confirmBox) {
        // The sprite is loaded for 16 x 16 units only and then stretched over the whole canvas by
        // its anchors, which saves rasterising it at screen size.
        SceneObject* dim = Picture(root, "Atlas/Main/dim", mid, {0, 0}, {16, 16});
        dim->Rect()->SetAnchorMin({0, 0});
        dim->Rect()->SetAnchorMax({1, 1});
        dim->Rect()->SetSizeDelta({0, 0});
        SceneObject* box = Picture(root, "Atlas/Main/dialog_panel", mid, {0, 40}, {600, 420});
        Label(box, "观看视频，自动敲击180次？", 32, Cream, mid, {0, 40}, {520, 50});
        Picture(box, "Atlas/Main/btn_pill_dark", mid, {-140, -110}, {240, 84});
        Label(box, "取消", 30, Cream, mid, {-140, -110}, {200, 40});
        Picture(box, "Atlas/Main/btn_pill_gold", mid, {140, -110}, {240, 84});
        Label(box, "继续", 30, Color{0.24f, 0.1f, 0.04f, 1}, mid, {140, -110}, {200, 40}, true);
    }
}

void PrayScreen(const Row& pray, const Row& scene)
{
    SceneObject* root = MakeCanvas();
    Background(root, scene.at("path"));
    const Vector2 mid{0.5f, 0.5f};
    Picture(root, "Atlas/Main/fish_halo", mid, {0, 320}, {720, 720});
    // The table's prayIcon is already a full sprite path, while titleIcon is only a name inside
    // Atlas/Pray.
    Picture(root, pray.at("prayIcon"), mid, {0, 300}, {560, 700});
    Picture(root, "Atlas/Pray/" + pray.at("titleIcon"), mid, {0, 660}, {420, 120});
    Picture(root, "Atlas/Pray/altar", mid, {0, -330}, {720, 360});
    Picture(root, "Atlas/Pray/candle_lit", mid, {-230, -30}, {160, 320});
    Picture(root, "Atlas/Pray/censer", mid, {0, -100}, {240, 200});
    Picture(root, "Atlas/Pray/incense_smoke", mid, {0, 198}, {200, 420});
    Picture(root, "Atlas/Pray/candle", mid, {230, -30}, {160, 320});
    // Each time stands below its object, at the same x: the lit candle, the censer, and the unlit
    // candle, whose time is zero.
    Label(root, "00:42:17", 30, Cream, mid, {-230, -300}, {200, 40});
    Label(root, "00:59:03", 30, Cream, mid, {0, -300}, {200, 40});
    Label(root, "00:00:00", 30, Cream, mid, {230, -300}, {200, 40});
    Picture(root, "Atlas/Main/btn_left", mid, {-300, 240}, {88, 88});
    Picture(root, "Atlas/Main/btn_right", mid, {300, 240}, {88, 88});
}

bool Shoot(const std::string& file)
{
    // The frame draws the screen just built, so it must run before the screenshot. The scene is
    // cleared afterwards even when saving failed; otherwise the next screen would be built on top
    // of this one.
    engine::Application::RunFrame();
    bool ok = engine::Application::SaveScreenshot(file);
    engine::Scene::Clear();
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return ok;
}

// The pictures side by side in one file.
bool Strip(const std::vector<std::string>& files, const std::string& out)
{
    // A picture that cannot be loaded is left out and the strip gets shorter; the strip fails only
    // when none loads or the result cannot be saved.
    std::vector<std::shared_ptr<engine::Texture>> pictures;
    for (auto& file : files)
        if (auto picture = engine::ImageFile::Load(file))
            pictures.push_back(picture);
    if (pictures.empty())
        return false;
    // The first picture's size sets the cell for all, which holds because one strip's pictures are
    // screenshots of one screen size. Five pictures 405 wide give 5 x 417 - 12 = 2073 pixels, with
    // no gap after the last.
    int w = pictures[0]->Width(), h = pictures[0]->Height(), gap = 12;
    auto sheet = engine::Texture::Create(int(pictures.size()) * (w + gap) - gap, h, "strip");
    SDL_FillRect(sheet->Surface(), nullptr, SDL_MapRGBA(sheet->Surface()->format, 20, 16, 14, 255));
    for (size_t i = 0; i < pictures.size(); ++i) {
        SDL_Rect place{int(i) * (w + gap), 0, w, h};
        // Copies the pixels as they are, alpha included, instead of mixing them with the dark
        // fill, which shows only in the gaps.
        SDL_SetSurfaceBlendMode(pictures[i]->Surface(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(pictures[i]->Surface(), nullptr, sheet->Surface(), &place);
    }
    return engine::ImageFile::SavePng(*sheet, out);
}

} // namespace

// Returns 2 for wrong usage and 1 when a table is empty, the application does not open, a picture
// cannot be written or a sprite is missing. Failed pictures and missing sprites do not stop the
// run; they are counted and decide the exit code at the end.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: art_sheet <out-dir> [WxH ...]\n");
        return 2;
    }
    std::string outDir = argv[1];
    std::vector<std::pair<int, int>> sizes;
    for (int i = 2; i < argc; ++i) {
        int w = 0, h = 0;
        // An argument that does not start with two positive numbers joined by x is skipped, and
        // the default sizes are used when none is left.
        if (std::sscanf(argv[i], "%dx%d", &w, &h) == 2 && w > 0 && h > 0)
            sizes.push_back({w, h});
    }
    if (sizes.empty())
        sizes = {{405, 877}, {720, 1560}};

    std::string assets = WOODENFISH_ASSET_DIR;
    // Must be set before the first LoadSprite, which looks sprites up by names relative to the
    // resources.
    engine::Paths::SetResourcesPath(assets + "/resources");
    auto fishes = ReadTable(assets + "/tables/fish.csv");
    auto scenes = ReadTable(assets + "/tables/scene.csv");
    auto prays = ReadTable(assets + "/tables/pray.csv");
    // The code below takes the first fish and scene and divides by the number of scenes, so
    // neither table may be empty. An empty prayer table only means no prayer pictures.
    if (fishes.empty() || scenes.empty()) {
        std::fprintf(stderr, "the fish and scene tables are missing under %s/tables\n", assets.c_str());
        return 1;
    }

    int failed = 0;
    for (auto [w, h] : sizes) {
        // The screen size is given when the application opens, so each size opens and closes its
        // own.
        engine::ApplicationOptions options;
        options.headless = true;
        options.fixedStep = 1.0f / 90.0f;
        options.windowWidth = w;
        options.windowHeight = h;
        std::string error;
        if (!engine::Application::Open(options, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        fs::path dir = fs::path(outDir) / (std::to_string(w) + "x" + std::to_string(h));
        fs::create_directories(dir);
        for (auto& scene : scenes) {
            // Only the last part of the scene's path goes into the file names, since its slashes
            // would name folders.
            std::string sceneName = fs::path(scene.at("path")).filename().string();
            std::vector<std::string> shots;
            for (auto& fish : fishes) {
                MainScreen(fish, scene);
                shots.push_back((dir / (sceneName + "_" + fish.at("icon") + ".png")).string());
                failed += !Shoot(shots.back());
            }
            // Reads the scene's pictures back from disk, so it has to follow all of their shots.
            failed += !Strip(shots, (dir / ("strip_" + sceneName + ".png")).string());
        }
        // The mallet at the moment it hits, and the confirmation box, once per look.
        for (auto& fish : fishes) {
            MainScreen(fish, scenes[0], 0);
            failed += !Shoot((dir / ("strike_" + fish.at("icon") + ".png")).string());
        }
        MainScreen(fishes[0], scenes[0], -8, true);
        failed += !Shoot((dir / "confirm_box.png").string());
        for (size_t i = 0; i < prays.size(); ++i) {
            // Scenes are reused in turn: with three scenes, the fourth prayer object (i = 3) gets
            // the first scene again.
            PrayScreen(prays[i], scenes[i % scenes.size()]);
            failed += !Shoot((dir / ("pray_" + prays[i].at("id") + ".png")).string());
        }
        engine::Application::Close();
        // The sprites were rasterised for this size's scale; the next size loads its own.
        engine::Resources::ClearCache();
        std::printf("%s\n", dir.string().c_str());
    }
    for (auto& name : missing)
        std::fprintf(stderr, "missing: %s\n", name.c_str());
    return failed > 0 || !missing.empty() ? 1 : 0;
}
