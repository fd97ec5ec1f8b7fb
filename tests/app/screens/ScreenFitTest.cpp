// Every screen in every window: in a phone's window, a landscape one, a short
// one and a 4K one, every button the screen shows lies inside the window, and
// no two overlap (a button may sit on a plate that is a button itself, wholly
// inside it). Rows of scrolled lists are left out: their list clips them.
#include "main/MainScreenFixture.h"

#include "support/CaseNames.h"

#include "engine/ui/Button.h"
#include "engine/widgets/ScrollArea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The name becomes part of a test name, so it must be unique and made of letters, digits and
// underscores only.
struct WindowSize {
    const char* name;
    int width, height;
};

const WindowSize Sizes[] = {{"Small320x480", 320, 480},       {"Short405x600", 405, 600},  {"Design405x877", 405, 877},
                            {"Phone720x1560", 720, 1560},     {"Laptop1280x720", 1280, 720},
                            {"FullHd1920x1080", 1920, 1080},  {"Uhd3840x2160", 3840, 2160}};

const PanelType Screens[] = {PanelType::MainPanel,      PanelType::PrayPanel,    PanelType::MusicPanel,
                             PanelType::ScenePanel,     PanelType::TextPanel,    PanelType::ConfucianPanel,
                             PanelType::SettingPanel,   PanelType::FeedPanel,    PanelType::HistoryPanel};

// A window opens at its size, or is made that size later (dragged, full screen).
enum class Start { Opened, Resized };

struct FitCase {
    std::string name;
    WindowSize size;
    PanelType screen;
    Start start;
};

// Crosses 9 screens, 7 sizes and 2 starts into 126 cases. The three parts are joined in the name,
// which keeps it unique as gtest requires; a new entry in either array adds its cases by itself.
std::vector<FitCase> AllCases()
{
    std::vector<FitCase> cases;
    for (PanelType screen : Screens)
        for (const WindowSize& size : Sizes)
            for (Start start : {Start::Opened, Start::Resized})
                cases.push_back({EnumName(screen) + "_" + size.name + (start == Start::Opened ? "_Opened" : "_Resized"),
                                 size, screen, start});
    return cases;
}

struct ShownButton {
    std::string path;
    engine::RectArea bounds;   // screen pixels
};

// Climbs to the root first and adds names on the way back, so a failure message gives the full
// path of the button.
std::string PathOf(const engine::SceneObject& object)
{
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

// Walks down from the screen's root, parents before children. An inactive node ends its branch, so
// ActiveSelf is enough for everything below the root: a child is reached only through active
// parents. The children of a button are searched too, which is how a button on a plate gets into
// the list beside the plate.
void CollectButtons(const engine::SceneObject& object, std::vector<ShownButton>& found)
{
    if (!object.ActiveSelf() || object.GetComponent<engine::ScrollArea>())
        return;
    // A button without a rectangle has no bounds to compare and is passed over, but its children
    // are still visited.
    if (auto* button = object.GetComponent<engine::Button>(); button && object.Rect())
        found.push_back({PathOf(object), object.Rect()->WorldBounds()});
    for (const auto& child : object.Children())
        CollectButtons(*child, found);
}

// Allows each side to stick out by the slack, so rounding in the layout is no failure: against a
// window starting at 0, a button at -0.4 is inside and one at -0.6 is not.
bool Inside(const engine::RectArea& inner, const engine::RectArea& outer, float slack = 0.5f)
{
    return inner.xMin >= outer.xMin - slack && inner.yMin >= outer.yMin - slack &&
           inner.XMax() <= outer.XMax() + slack && inner.YMax() <= outer.YMax() + slack;
}

// int() cuts towards zero, so an edge at -0.7 is printed as 0: a button reported as just off the
// window can look inside it in the message.
std::string Describe(const engine::RectArea& r)
{
    return "[" + std::to_string(int(r.xMin)) + "," + std::to_string(int(r.yMin)) + " " + std::to_string(int(r.width)) +
           "x" + std::to_string(int(r.height)) + "]";
}

class ScreenFit : public MainScreenFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    // A Resized case starts at 405 × 877 whatever its target, and the test body then brings the
    // window to the case's size.
    engine::Vector2 WindowSize() const override
    {
        if (GetParam().start == Start::Resized)
            return {405, 877};
        return {float(GetParam().size.width), float(GetParam().size.height)};
    }

    // Tries the layers in this order and returns the first match, so a screen can move to another
    // of these layers without a change here. Null when none of them holds it.
    static engine::SceneObject* ScreenRoot(PanelType screen)
    {
        for (const char* layer : {"FirstLayer", "SecondLayer", "ThirdLayer", "SharedLayer"})
            if (auto* root = engine::Scene::Find(std::string("Game/UIRoot/") + layer + "/" + EnumName(screen)))
                return root;
        return nullptr;
    }
};

TEST_P(ScreenFit, EveryButtonIsInsideTheWindowAndNoneOverlapAnother)
{
    const FitCase& c = GetParam();
    // The resize and its frame come before the panel is opened, so only the main screen has to
    // adapt while standing; the others open in a window that has already changed.
    if (c.start == Start::Resized) {
        engine::Screen::Set(c.size.width, c.size.height, 96);
        Frame();
    }
    if (c.screen != PanelType::MainPanel)
        UIPanelManager::Instance().OpenPanel(c.screen);
    Seconds(1); // opening animations settle
    engine::SceneObject* root = ScreenRoot(c.screen);
    ASSERT_NE(root, nullptr) << EnumName(c.screen);
    std::vector<ShownButton> buttons;
    CollectButtons(*root, buttons);
    // With no buttons found, both loops below would pass without checking anything.
    ASSERT_GE(buttons.size(), 1u) << "a screen has a way out";

    const engine::RectArea window{0, 0, float(c.size.width), float(c.size.height)};
    for (const ShownButton& button : buttons)
        EXPECT_TRUE(Inside(button.bounds, window)) << button.path << " " << Describe(button.bounds) << " is off the window";
    // Starting j after i takes each pair once and never sets a button against itself: 4 buttons
    // give 6 pairs.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const ShownButton& a = buttons[i];
            const ShownButton& b = buttons[j];
            engine::RectArea shrunk = a.bounds; // touching edges are not an overlap
            // The width and height lose 1 because both edges move in by half a pixel: a button
            // from 0 to 100 becomes 0.5 to 99.5, and a neighbour starting at 99.6 is no overlap.
            shrunk.xMin += 0.5f, shrunk.yMin += 0.5f, shrunk.width -= 1, shrunk.height -= 1;
            // Nesting is tested on the full bounds and in both directions, since either of the two
            // may be the plate.
            if (!shrunk.Overlaps(b.bounds) || Inside(a.bounds, b.bounds) || Inside(b.bounds, a.bounds))
                continue;
            // Does not end the test, so one run lists all the overlapping pairs of the screen.
            ADD_FAILURE() << a.path << " " << Describe(a.bounds) << " overlaps " << b.path << " " << Describe(b.bounds);
        }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenFit, ::testing::ValuesIn(AllCases()), CaseName{});

} // namespace
