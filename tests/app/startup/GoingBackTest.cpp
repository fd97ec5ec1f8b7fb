// Escape as a phone's back button: it closes the screen drawn on top, through
// the panel manager. The main screen and the loading screen stay; the tip
// toast is looked past.
#include "app/ui/PanelFixture.h"

#include "app/ui/BasePanel.h"
#include "app/ui/PanelClasses.h"
#include "engine/app/BackButton.h"
#include "engine/platform/Input.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A logic that only knows its button group and ignores every callback, so a screen can be opened
// and closed without any of its own behaviour. The group is a template argument because each
// registry entry needs a class that can be created without arguments.
template <PanelBtnType Group>
class StandInLogic : public BaseLogic {
protected:
    void SetLogicBtnType() override { btnType = Group; }
    void OnHandleCallBack(PanelBtnType) override {}
};

class StandInPanel : public BasePanel {};

// Six screens over one shared template; they differ in layer and in how they close. PrayPanel and
// MusicPanel share a layer, which lets a case test the order within it, while SettingPanel lies in
// a higher one and is destroyed where those two are hidden. The LogicType names must match those
// swapped in SetUp().
const char* Registry = R"({ "panelArr": [
  { "panelType": "MainPanel", "panelLayer": "FirstLayer", "panelCloseType": "Hide", "LogicType": "MainStandIn", "panelPath": "Panel/StandIn" },
  { "panelType": "LoadingPanel", "panelLayer": "ThirdLayer", "panelCloseType": "Destroy", "LogicType": "LoadingStandIn", "panelPath": "Panel/StandIn" },
  { "panelType": "PrayPanel", "panelLayer": "SeondLayer", "panelCloseType": "Hide", "LogicType": "PrayStandIn", "panelPath": "Panel/StandIn" },
  { "panelType": "MusicPanel", "panelLayer": "SeondLayer", "panelCloseType": "Hide", "LogicType": "MusicStandIn", "panelPath": "Panel/StandIn" },
  { "panelType": "SettingPanel", "panelLayer": "ThirdLayer", "panelCloseType": "Destroy", "LogicType": "SettingStandIn", "panelPath": "Panel/StandIn" },
  { "panelType": "TipPanel", "panelLayer": "SharedLayer", "panelCloseType": "Hide", "LogicType": "TipStandIn", "panelPath": "Panel/StandIn" }
] })";

// Anchors from 0, 0 to 1, 1 with no size difference make the view fill its parent.
const char* StandInTemplate = R"({ "name": "StandIn", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } })";

struct BackCase {
    const char* name;
    std::vector<PanelType> opened;   // in this order
    int presses;                     // of Escape
    std::vector<PanelType> shown;    // afterwards
};

class GoingBack : public PanelFixture, public ::testing::WithParamInterface<BackCase> {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        UseOwnResources(Registry, "StandIn", StandInTemplate);
        SwapLogic("MainStandIn", PanelClasses::Logic<StandInLogic<PanelBtnType::MainPanel>>);
        SwapLogic("LoadingStandIn", PanelClasses::Logic<StandInLogic<PanelBtnType::LoadingPanel>>);
        SwapLogic("PrayStandIn", PanelClasses::Logic<StandInLogic<PanelBtnType::PrayPanel>>);
        SwapLogic("MusicStandIn", PanelClasses::Logic<StandInLogic<PanelBtnType::MusicPanel>>);
        SwapLogic("SettingStandIn", PanelClasses::Logic<StandInLogic<PanelBtnType::SettingPanel>>);
        SwapLogic("TipStandIn", PanelClasses::Logic<StandInLogic<PanelBtnType::TipPanel>>);
        for (const char* view : {"MainPanel", "LoadingPanel", "PrayPanel", "MusicPanel", "SettingPanel", "TipPanel"})
            SwapView(view, PanelClasses::View<StandInPanel>);
    }

    // The types whose views are shown, in the order of the registry.
    static std::vector<PanelType> Shown()
    {
        // A screen that was never opened or was destroyed may lack its logic, view or object, and
        // a hidden one is inactive, so each step is checked. The result follows the fixed list
        // below and not the order of opening, so the expected lists must be written in that order
        // too.
        std::vector<PanelType> shown;
        for (PanelType type : {PanelType::MainPanel, PanelType::LoadingPanel, PanelType::PrayPanel, PanelType::MusicPanel,
                               PanelType::SettingPanel, PanelType::TipPanel}) {
            BaseLogic* logic = Panels().GetLogic(type);
            if (logic && logic->UIPanel() && logic->UIPanel()->PanelObj() && logic->UIPanel()->PanelObj()->ActiveSelf())
                shown.push_back(type);
        }
        return shown;
    }

    static std::string Names(const std::vector<PanelType>& types)
    {
        // Joined into one text, such as "MainPanel PrayPanel", so that a failure shows readable
        // names.
        std::string names;
        for (PanelType type : types)
            names += (names.empty() ? "" : " ") + EnumName(type);
        return names;
    }

};

TEST_P(GoingBack, ClosesTheScreenOnTop)
{
    for (PanelType type : GetParam().opened)
        Panels().OpenPanel(type);
    std::vector<PanelType> shown = Shown();
    // Without this check a case could pass because a screen never opened, not because Escape
    // closed it.
    for (PanelType type : GetParam().opened)
        ASSERT_NE(std::find(shown.begin(), shown.end(), type), shown.end()) << EnumName(type) << " opened";
    for (int i = 0; i < GetParam().presses; ++i) {
        // Each round is a press of its own, in a new input frame. The back button is stepped after
        // the key goes down, since it has to find the press, and a frame then runs before the next
        // round.
        engine::Input::BeginFrame();
        engine::Input::PressKey(engine::Key::Escape);
        engine::BackButton::Step();
        Frames(1);
    }
    EXPECT_EQ(Names(Shown()), Names(GetParam().shown));
    EXPECT_TRUE(log.Errors().empty());
}

using P = PanelType;

// With MainPanel, SettingPanel and PrayPanel opened, the first press closes SettingPanel, since
// its layer is higher although PrayPanel came later; the second closes PrayPanel, and the third
// finds only MainPanel, which stays. Within one layer the last opened goes first, and opening
// PrayPanel again lifts it over MusicPanel, so MusicPanel is what remains.
INSTANTIATE_TEST_SUITE_P(
    Screens, GoingBack,
    ::testing::Values(
        BackCase{"MainScreenStays", {P::MainPanel}, 2, {P::MainPanel}},
        BackCase{"LoadingScreenStays", {P::LoadingPanel}, 1, {P::LoadingPanel}},
        BackCase{"OneScreenOverTheMain", {P::MainPanel, P::PrayPanel}, 1, {P::MainPanel}},
        BackCase{"AHigherLayerFirstWhateverTheOrder", {P::MainPanel, P::SettingPanel, P::PrayPanel}, 1,
                 {P::MainPanel, P::PrayPanel}},
        BackCase{"BackTwiceLeavesTheMain", {P::MainPanel, P::SettingPanel, P::PrayPanel}, 3, {P::MainPanel}},
        BackCase{"TheLastOpenedOfALayer", {P::MainPanel, P::PrayPanel, P::MusicPanel}, 1, {P::MainPanel, P::PrayPanel}},
        BackCase{"AReopenedScreenIsOnTopAgain", {P::MainPanel, P::PrayPanel, P::MusicPanel, P::PrayPanel}, 1,
                 {P::MainPanel, P::MusicPanel}},
        BackCase{"TheToastIsLookedPast", {P::MainPanel, P::PrayPanel, P::TipPanel}, 1, {P::MainPanel, P::TipPanel}},
        BackCase{"NothingOpenIsNoTrouble", {}, 1, {}}),
    [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

} // namespace
