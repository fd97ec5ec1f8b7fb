// The main screen drawn headless in the desktop window's size (405 × 877):
// every fish look over every background, a strike with floating texts, and
// the screen with its bars slid away; checked by pixels. With
// WOODENFISH_SCREENSHOT_DIR set the frames are also written as pictures
// (support/Screenshots.h).
#include "app/screens/main/MainScreenFixture.h"

#include "support/RenderTestPixels.h"
#include "support/Screenshots.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {

class MainPanelShot : public MainScreenFixture {
protected:
    engine::Vector2 WindowSize() const override { return {405, 877}; }
    bool DrawsFrames() const override { return true; }

    // The frame as drawn now, also written as <name>.png when pictures are asked for.
    std::shared_ptr<engine::Texture> Shoot(const std::string& name)
    {
        auto frame = engine::Application::Capture();
        if (frame)
            Screenshots::Save(*frame, name);
        return frame;
    }
    // The pixel at the centre of a node, in the frame's rows (0 at the top).
    static Rgba PixelOf(const engine::Texture& frame, const std::string& path, engine::Vector2 offset = {0, 0})
    {
        engine::Vector2 corners[4];
        Find(path)->Rect()->GetWorldCorners(corners);
        engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f + offset;
        return PixelAt(frame, int(centre.x), frame.Height() - 1 - int(centre.y));
    }
    // Pictures side by side, written as <name>.png when pictures are asked for.
    static void Strip(const std::vector<std::shared_ptr<engine::Texture>>& pictures, const std::string& name)
    {
        if (!Screenshots::Asked() || pictures.empty())
            return;
        int w = pictures[0]->Width(), h = pictures[0]->Height(), gap = 8;
        auto sheet = engine::Texture::Create(int(pictures.size()) * (w + gap) - gap, h, "strip");
        FillTexture(*sheet, {20, 16, 14, 255});
        for (size_t i = 0; i < pictures.size(); ++i) {
            SDL_Rect place{int(i) * (w + gap), 0, w, h};
            SDL_SetSurfaceBlendMode(pictures[i]->Surface(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(pictures[i]->Surface(), nullptr, sheet->Surface(), &place);
        }
        Screenshots::Save(*sheet, name);
    }
    static int Distance(const Rgba& a, const Rgba& b)
    {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
};

} // namespace

TEST_F(MainPanelShot, EveryLookOverEveryBackground)
{
    auto& scenes = ConfigData::Instance().SceneArr();
    auto& fishes = ConfigData::Instance().FishDataArr();
    ASSERT_GE(scenes.size(), 5u);
    ASSERT_GE(fishes.size(), 4u);
    std::set<std::tuple<int, int, int>> fishColours;
    std::vector<std::shared_ptr<engine::Texture>> backgrounds;
    for (auto& scene : scenes) {
        UserDataManager::Instance().UpdateSceneID(scene->id);
        MessageManager::BroadMessage("OnHandleSceneMessage");
        std::set<std::tuple<int, int, int>> corners;
        std::vector<std::shared_ptr<engine::Texture>> looks;
        for (size_t look = 0; look < fishes.size(); ++look) {
            Frames(2);
            auto frame = Shoot("main-" + scene->path.substr(scene->path.rfind('/') + 1) + "-" + fishes[look]->icon);
            ASSERT_TRUE(frame);
            looks.push_back(frame);
            // The fish body, a little below its middle, shows the look's wood.
            Rgba body = PixelOf(*frame, "WoodenFish", {0, -30});
            fishColours.insert({body.r / 8, body.g / 8, body.b / 8});
            // The background shows between the bars, beside the fish.
            Rgba beside = PixelOf(*frame, "WoodenFish", {-190, -250});
            corners.insert({beside.r, beside.g, beside.b});
            EXPECT_GT(Distance(PixelOf(*frame, "Top/DayValue"), body), 40) << "the counter plate is drawn";
            Press("RightBtn");
        }
        EXPECT_EQ(corners.size(), 1u) << "the background does not change with the look";
        Strip(looks, "main-looks-" + scene->path.substr(scene->path.rfind('/') + 1));
        backgrounds.push_back(looks[backgrounds.size() % looks.size()]);
    }
    Strip(backgrounds, "main-backgrounds");
    EXPECT_GE(fishColours.size(), fishes.size()) << "every look has its own wood";
    EXPECT_EQ(ErrorsSinceBoot(), std::vector<std::string>{});
}

TEST_F(MainPanelShot, MidStrikeWithFloatingTexts)
{
    UserDataManager::Instance().UpdateDayValue(996);
    for (int i = 0; i < 6; ++i) {
        Press();
        Seconds(0.16);
    }
    // The seventh swing is half-way down when the picture is taken.
    Press();
    Seconds(0.05);
    EXPECT_GT(MalletAngle(), MainPanel::RestAngle);
    EXPECT_LT(MalletAngle(), 0);
    auto frame = Shoot("main-strike");
    ASSERT_TRUE(frame);
    EXPECT_EQ(FlyingItems(), 6);
    EXPECT_EQ(DayShown(), "1002");
    // Gold texts (the day's merit reached 1000) over the scene.
    int gold = 0;
    for (int y = 0; y < frame->Height(); y += 2)
        for (int x = 0; x < frame->Width(); x += 2) {
            Rgba c = PixelAt(*frame, x, y);
            gold += c.r > 240 && c.g > 195 && c.g < 230 && c.b < 40;
        }
    EXPECT_GT(gold, 60) << "gold floating texts";
}

TEST_F(MainPanelShot, FirstStrikeWithTheBarsShown)
{
    UserDataManager::Instance().UpdateDayValue(999);
    Press();
    Seconds(0.45);
    auto frame = Shoot("main-first-strike");
    ASSERT_TRUE(frame);
    EXPECT_EQ(DayShown(), "1000");
    EXPECT_EQ(FlyingItems(), 1);
    engine::Vector2 corners[4];
    Items()[0]->Rect()->GetWorldCorners(corners);
    // The text is tilted by up to 30° either way: scan the rows its turned rectangle spans.
    float top = corners[0].y, bottom = corners[0].y;
    for (const auto& corner : corners) {
        top = std::max(top, corner.y);
        bottom = std::min(bottom, corner.y);
    }
    int gold = 0;
    for (int y = int(top); y > int(bottom) - 40 && y > 0; --y)
        for (int x = 0; x < frame->Width(); ++x) {
            Rgba c = PixelAt(*frame, x, frame->Height() - y);
            gold += c.r > 240 && c.g > 195 && c.g < 230 && c.b < 40;
        }
    EXPECT_GT(gold, 30) << "a gold text rises over the fish";
    EXPECT_GT(Distance(PixelOf(*frame, "Top/DayValue", {0, 30}), PixelOf(*frame, "WoodenFish", {0, -30})), 40);
}

TEST_F(MainPanelShot, BarsSlidAway)
{
    auto before = Shoot("main-shown");
    Rgba plate = PixelOf(*before, "Top/DayValue", {0, 30});
    Rgba bar = PixelOf(*before, "Bottom/PrayBtn");
    Press();
    Press();
    Seconds(1.2);
    auto after = Shoot("main-hidden");
    ASSERT_TRUE(after);
    int x = int(before->Width() * 0.3), topRow = int(before->Height() * 0.1), bottomRow = int(before->Height() * 0.93);
    EXPECT_GT(Distance(PixelAt(*before, x, topRow), PixelAt(*after, x, topRow)), 30) << "the counters are gone";
    EXPECT_GT(Distance(PixelAt(*before, x, bottomRow), PixelAt(*after, x, bottomRow)), 30) << "the buttons are gone";
    EXPECT_GT(Distance(plate, bar), 0);
    EXPECT_LT(Find("Top")->Rect()->AnchoredPosition().y, 877) << "moved by half the screen";
}
