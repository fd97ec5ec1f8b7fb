/*
 * Drives the panel manager with probe logic and view classes that write each framework call into
 * one shared list, so that the tests can compare exact call orders. The fixture swaps in its own
 * registry, panel template and class entries, then empties the list. Tests open, close or destroy
 * panels through Panels() or the view itself and check the events, the scene objects and the
 * logged texts. Where something is freed with a delay, Frames lets the time pass, and handles tell
 * whether the object still exists.
 */
#include "PanelFixture.h"

#include "support/TempFolder.h"

#include "app/ui/BasePanel.h"
#include "app/ui/PanelClasses.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Errors = std::vector<std::string>;
using Events = std::vector<std::string>;

// Shared at file level because the manager creates the probes itself and they have no link to the
// fixture. SetUp empties it, so a test sees just its own events.
Events events;

// Group is the button group this logic answers for. A separate class per group also lets a
// dynamic_cast confirm which logic the manager holds for a panel.
template <PanelBtnType Group>
class ProbeLogic : public BaseLogic {
public:
    std::vector<int> routed;

protected:
    void SetLogicBtnType() override
    {
        events.push_back("logic SetLogicBtnType");
        btnType = Group;
    }
    // Receives codes after they have been sorted by group, so `routed` can hold a click made on
    // another panel's view.
    void OnHandleCallBack(PanelBtnType code) override { routed.push_back(static_cast<int>(code)); }
    void OnAwaken() override { events.push_back("logic OnAwaken"); }
    void RegisterPanel() override { events.push_back("logic RegisterPanel"); }
};

class ProbePanel : public BasePanel {
public:
    ProbePanel() { events.push_back("view constructed"); }

    void OnOpenPanel() override
    {
        BasePanel::OnOpenPanel();
        events.push_back("view OnOpenPanel");
    }
    void ClosePanel() override
    {
        // The base runs first, so for a Destroy panel the event below is written after the pair
        // has been disposed, and reading panelType there relies on the view still being alive.
        BasePanel::ClosePanel();
        // Still inside the view after a Destroy close: it must not be freed yet.
        events.push_back("view closed " + EnumName(panelType));
    }
    void Click(int code) { SendBtnClickMessage(PanelBtnType(code)); }

protected:
    void OnAwaken() override
    {
        // Writes "missing" when there is no container or no such entry, so the event text shows
        // whether the template's objects were bound before OnAwaken ran.
        engine::Text* label = panelContainer ? panelContainer->Get<engine::Text>("Label") : nullptr;
        events.push_back(std::string("view OnAwaken, label ") + (label ? label->GetText() : "missing"));
    }
    void Init() override { events.push_back("view Init"); }
    void RefreshLanguage() override { events.push_back("view RefreshLanguage"); }
    void RefreshPanel() override { events.push_back("view RefreshPanel"); }
};

// MainPanel, PrayPanel and SettingPanel can be opened; the other three each fail at a different
// point. MusicPanel has a path without a template, FeedPanel names a logic that is not registered,
// and TextPanel loses its view class in SetUp. The value `SeondLayer` places SettingPanel under
// Common::SecondLayerObj().
const char* Registry = R"({ "panelArr": [
  { "panelType": "MainPanel", "panelLayer": "FirstLayer", "panelCloseType": "Hide", "LogicType": "MainProbe", "panelPath": "Panel/Probe" },
  { "panelType": "PrayPanel", "panelLayer": "FirstLayer", "panelCloseType": "Hide", "LogicType": "PrayProbe", "panelPath": "Panel/Probe" },
  { "panelType": "SettingPanel", "panelLayer": "SeondLayer", "panelCloseType": "Destroy", "LogicType": "SettingProbe", "panelPath": "Panel/Probe" },
  { "panelType": "MusicPanel", "panelLayer": "FirstLayer", "panelCloseType": "Hide", "LogicType": "MusicProbe", "panelPath": "Panel/Missing" },
  { "panelType": "TextPanel", "panelLayer": "FirstLayer", "panelCloseType": "Hide", "LogicType": "TextProbe", "panelPath": "Panel/Probe" },
  { "panelType": "FeedPanel", "panelLayer": "FirstLayer", "panelCloseType": "Hide", "LogicType": "NoSuchLogic", "panelPath": "Panel/Probe" }
] })";

// The configArr entry is what lets the view find its text by the name "Label"; its path has to
// match the child below. Anchors from 0 to 1 with a zero sizeDelta stretch the panel over its
// parent.
const char* ProbeTemplate = R"({
  "name": "Probe",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
  "components": [ { "type": "PanelContainer", "configArr": [ { "itemName": "Label", "path": "Label", "kind": "Text" } ] } ],
  "children": [ { "name": "Label", "components": [ { "type": "Text", "text": "probe" } ] } ]
})";

class UIPanelManagerTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        UseOwnResources(Registry, "Probe", ProbeTemplate);
        // Logic classes are keyed by the registry's LogicType, the views further down by
        // panelType.
        SwapLogic("MainProbe", PanelClasses::Logic<ProbeLogic<PanelBtnType::MainPanel>>);
        SwapLogic("PrayProbe", PanelClasses::Logic<ProbeLogic<PanelBtnType::PrayPanel>>);
        SwapLogic("SettingProbe", PanelClasses::Logic<ProbeLogic<PanelBtnType::SettingPanel>>);
        SwapLogic("MusicProbe", PanelClasses::Logic<ProbeLogic<PanelBtnType::MusicPanel>>);
        SwapLogic("TextProbe", PanelClasses::Logic<ProbeLogic<PanelBtnType::TextPanel>>);
        for (const char* view : {"MainPanel", "PrayPanel", "SettingPanel", "MusicPanel"})
            SwapView(view, PanelClasses::View<ProbePanel>);
        // An empty entry leaves TextPanel with a logic but no view to create.
        SwapView("TextPanel", {});
        events.clear();
    }

    // Null when the panel has no live logic, or when its view is not a ProbePanel.
    static ProbePanel* View(PanelType type)
    {
        BaseLogic* logic = Panels().GetLogic(type);
        return logic ? dynamic_cast<ProbePanel*>(logic->UIPanel()) : nullptr;
    }
    static int Count(const std::string& event) { return int(std::count(events.begin(), events.end(), event)); }

};

} // namespace

TEST_F(UIPanelManagerTest, FirstOpeningBuildsThePairInTheFrameworkOrder)
{
    Panels().OpenPanel(PanelType::MainPanel);
    // The logic comes to life before its view, and it registers after the view's Init. The last
    // three events recur on each opening, while the first six belong to building the pair.
    EXPECT_EQ(events, (Events{"logic SetLogicBtnType", "logic OnAwaken", "view constructed", "view OnAwaken, label probe",
                              "view Init", "logic RegisterPanel", "view RefreshLanguage", "view RefreshPanel",
                              "view OnOpenPanel"}));
    ProbePanel* view = View(PanelType::MainPanel);
    ASSERT_TRUE(view);
    engine::SceneObject* root = view->PanelObj();
    EXPECT_EQ(root->Name(), "Probe");
    EXPECT_EQ(root->Parent(), Common::FirstLayerObj());
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(UIPanelManagerTest, OpeningTwiceKeepsOnePairAndRefreshesIt)
{
    Panels().OpenPanel(PanelType::MainPanel);
    BaseLogic* logic = Panels().GetLogic(PanelType::MainPanel);
    events.clear();
    Panels().OpenPanel(PanelType::MainPanel);
    EXPECT_EQ(Panels().GetLogic(PanelType::MainPanel), logic);
    EXPECT_EQ(events, (Events{"view RefreshLanguage", "view RefreshPanel", "view OnOpenPanel"}));
    EXPECT_EQ(Common::FirstLayerObj()->ChildCount(), 1u);
}

TEST_F(UIPanelManagerTest, HiddenPanelParksAndComesBackOnTopOfItsLayer)
{
    Panels().OpenPanel(PanelType::MainPanel);
    engine::SceneObject* main = View(PanelType::MainPanel)->PanelObj();
    Panels().ClosePanel(PanelType::MainPanel);
    EXPECT_FALSE(main->ActiveSelf());
    EXPECT_EQ(main->LocalPosition(), (engine::Vector3{5000, 5000, 5000}));
    // Closing a hidden panel again changes nothing and logs nothing, as the empty log at the end
    // shows; a panel that was never opened gets a message instead.
    Panels().ClosePanel(PanelType::MainPanel);
    EXPECT_FALSE(main->ActiveSelf());

    Panels().OpenPanel(PanelType::PrayPanel);
    // The prayer panel was added later and is drawn above. Reopening the main panel has to move it
    // from sibling 0 to 1, or it would stay covered.
    EXPECT_EQ(main->SiblingIndex(), 0);
    events.clear();
    Panels().OpenPanel(PanelType::MainPanel);
    EXPECT_TRUE(main->ActiveSelf());
    EXPECT_EQ(main->LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(main->SiblingIndex(), 1) << "drawn above the prayer panel";
    EXPECT_EQ(events, (Events{"view RefreshLanguage", "view RefreshPanel", "view OnOpenPanel"}));
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(UIPanelManagerTest, DestroyClosedPanelIsBuiltAnewOnTheNextOpening)
{
    Panels().OpenPanel(PanelType::SettingPanel);
    ProbePanel* view = View(PanelType::SettingPanel);
    ASSERT_TRUE(view);
    // Handles turn false once their object is freed, where a plain pointer would dangle. They have
    // to be taken before the close.
    engine::Handle<BasePanel> first(view);
    engine::Handle<engine::SceneObject> firstRoot(view->PanelObj());
    EXPECT_EQ(firstRoot->Parent(), Common::SecondLayerObj());

    view->ClosePanel(); // as its close button would
    EXPECT_EQ(Panels().GetLogic(PanelType::SettingPanel), nullptr);
    EXPECT_EQ(events.back(), "view closed SettingPanel");
    EXPECT_TRUE(first) << "the view outlives the call that disposed it";
    ASSERT_TRUE(firstRoot);
    EXPECT_FALSE(firstRoot->ActiveSelf());
    // Valid just here, since the view is freed once the next frame has run.
    view->Click(305);
    EXPECT_EQ(log.Errors(), (Errors{"the panelBtnType is none305"})) << "its button group is gone";

    Frames(1);
    EXPECT_FALSE(first) << "freed at the end of the frame";
    EXPECT_TRUE(firstRoot) << "its objects go 0.2 s after disposal";
    // Together with the frame above that makes 19, enough for the 0.2 s to run out.
    Frames(18);
    EXPECT_FALSE(firstRoot);

    events.clear();
    Panels().OpenPanel(PanelType::SettingPanel);
    EXPECT_EQ(Count("logic SetLogicBtnType"), 1);
    EXPECT_EQ(Count("view constructed"), 1);
    EXPECT_EQ(Count("view Init"), 1);
    ASSERT_TRUE(View(PanelType::SettingPanel));
    // A count of 1 means that the old root has left the layer and the new one stands there alone.
    EXPECT_EQ(Common::SecondLayerObj()->ChildCount(), 1u);
}

TEST_F(UIPanelManagerTest, ClicksReachTheirGroupThroughTheView)
{
    Panels().OpenPanel(PanelType::MainPanel);
    Panels().OpenPanel(PanelType::PrayPanel);
    // Both clicks are made on the main panel's view, yet 650 ends up with the prayer logic: the
    // code decides who gets a click, not the sender.
    View(PanelType::MainPanel)->Click(650);
    View(PanelType::MainPanel)->Click(205);
    auto* main = dynamic_cast<ProbeLogic<PanelBtnType::MainPanel>*>(Panels().GetLogic(PanelType::MainPanel));
    auto* pray = dynamic_cast<ProbeLogic<PanelBtnType::PrayPanel>*>(Panels().GetLogic(PanelType::PrayPanel));
    ASSERT_TRUE(main && pray);
    EXPECT_EQ(main->routed, (std::vector<int>{205}));
    EXPECT_EQ(pray->routed, (std::vector<int>{650}));
}

TEST_F(UIPanelManagerTest, FailuresAreReportedWithTheirTextsAndNothingIsKept)
{
    struct Case {
        PanelType type;
        Errors errors;
    };
    // The expected texts join message and panel name without a space, and a value without a name
    // appears as its number, as in "dic57".
    const Case cases[] = {
        {PanelType::None, {"the config is not in dicNone", "the panel type is not exist" "None"}},
        {PanelType(57), {"the config is not in dic57", "the panel type is not exist57"}},
        {PanelType::FeedPanel, {"the logicType is null or is not the subClass of baselogic"}},
        {PanelType::TextPanel, {"the panelType is null or the panelType is subClass of BasePanelTextPanel"}},
        {PanelType::MusicPanel, {"the path obj is null, check the pathPanel/Missing", "the panel is nullMusicPanel"}},
    };
    // The second round shows that a failed opening leaves nothing behind that would silence the
    // report or let the panel pass as open.
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (const Case& c : cases) {
            SCOPED_TRACE(EnumName(c.type) + " attempt " + std::to_string(attempt));
            log.Clear();
            Panels().OpenPanel(c.type);
            EXPECT_EQ(log.Errors(), c.errors) << "reported again on every attempt";
            EXPECT_EQ(Panels().GetLogic(c.type), nullptr);
        }
    }
    EXPECT_EQ(Count("view OnAwaken, label probe"), 0) << "a view without objects is not awoken";
    EXPECT_EQ(Common::FirstLayerObj()->ChildCount(), 0u);
}

TEST_F(UIPanelManagerTest, ClosingOrDestroyingWhatIsNotOpenOnlyInforms)
{
    Panels().DestroyPanel(PanelType::MainPanel);
    Panels().ClosePanel(PanelType::PrayPanel);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "the Panel type is not in dicMainPanel");
    EXPECT_EQ(log.Entries()[1].message, "the Panel type is not in dicPrayPanel");
    // An ordinary log entry, not an error.
    EXPECT_EQ(log.Entries()[0].type, engine::LogType::Log);
    EXPECT_TRUE(events.empty());
}

TEST_F(UIPanelManagerTest, RefreshLanguageAndClearDicVisitEveryLivePanel)
{
    Panels().OpenPanel(PanelType::MainPanel);
    Panels().OpenPanel(PanelType::PrayPanel);
    events.clear();
    Panels().RefreshLanguage();
    // The events carry no panel name, so this checks that both panels were visited but not in
    // which order.
    EXPECT_EQ(events, (Events{"view RefreshLanguage", "view RefreshLanguage"}));
    engine::Handle<engine::SceneObject> main(View(PanelType::MainPanel)->PanelObj());
    Panels().ClearDic();
    EXPECT_EQ(Panels().GetLogic(PanelType::MainPanel), nullptr);
    EXPECT_EQ(Panels().GetLogic(PanelType::PrayPanel), nullptr);
    EXPECT_FALSE(main->ActiveSelf());
    // ClearDic removes even panels whose close type is Hide: the logics are gone at once, the root
    // is first deactivated and then freed after the delay.
    Frames(19);
    EXPECT_FALSE(main);
}
