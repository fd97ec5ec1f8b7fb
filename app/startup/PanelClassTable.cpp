/*
 * Fills PanelClasses with two sets of pairs, one for logic classes and one for view classes, each
 * joining a class name as text to the template instance for that class. Screens are then built by
 * name: BaseLogic::InitPanel turns its record's panel type into a string and asks PanelClasses for
 * the view so named. The table therefore has to be filled before the first screen opens. BaseLogic
 * knows a view by name alone, so the concrete classes are included here.
 */
#include "app/startup/PanelClassTable.h"

#include "app/screens/history/HistoryLogic.h"
#include "app/screens/history/HistoryPanel.h"
#include "app/screens/lists/MusicLogic.h"
#include "app/screens/lists/MusicPanel.h"
#include "app/screens/lists/SceneLogic.h"
#include "app/screens/lists/ScenePanel.h"
#include "app/screens/lists/TextLogic.h"
#include "app/screens/lists/TextPanel.h"
#include "app/screens/loading/LoadingLogic.h"
#include "app/screens/loading/LoadingPanel.h"
#include "app/screens/main/MainLogic.h"
#include "app/screens/main/MainPanel.h"
#include "app/screens/pray/PrayLogic.h"
#include "app/screens/pray/PrayPanel.h"
#include "app/screens/scripture/ConfucianLogic.h"
#include "app/screens/scripture/ConfucianPanel.h"
#include "app/screens/settings/FeedLogic.h"
#include "app/screens/settings/FeedPanel.h"
#include "app/screens/settings/SettingLogic.h"
#include "app/screens/settings/SettingPanel.h"
#include "app/screens/tip/TipLogic.h"
#include "app/screens/tip/TipPanel.h"
#include "app/ui/PanelClasses.h"

void RegisterPanelClasses()
{
    // The text is a lookup key that the compiler does not compare with the class beside it, so
    // renaming a class means changing both.
    PanelClasses::SetLogic("LoadingLogic", PanelClasses::Logic<LoadingLogic>);
    PanelClasses::SetLogic("MainLogic", PanelClasses::Logic<MainLogic>);
    PanelClasses::SetLogic("SettingLogic", PanelClasses::Logic<SettingLogic>);
    PanelClasses::SetLogic("TipLogic", PanelClasses::Logic<TipLogic>);
    PanelClasses::SetLogic("MusicLogic", PanelClasses::Logic<MusicLogic>);
    PanelClasses::SetLogic("PrayLogic", PanelClasses::Logic<PrayLogic>);
    PanelClasses::SetLogic("FeedLogic", PanelClasses::Logic<FeedLogic>);
    PanelClasses::SetLogic("TextLogic", PanelClasses::Logic<TextLogic>);
    PanelClasses::SetLogic("ConfucianLogic", PanelClasses::Logic<ConfucianLogic>);
    PanelClasses::SetLogic("SceneLogic", PanelClasses::Logic<SceneLogic>);
    PanelClasses::SetLogic("HistoryLogic", PanelClasses::Logic<HistoryLogic>);

    // A view's key must be spelled as its PanelType enumerator: PanelType::LoadingPanel is looked
    // up as "LoadingPanel". With a key that differs, CreateView comes back empty, which InitPanel
    // logs, and the logic stays without a view.
    PanelClasses::SetView("LoadingPanel", PanelClasses::View<LoadingPanel>);
    PanelClasses::SetView("MainPanel", PanelClasses::View<MainPanel>);
    PanelClasses::SetView("PrayPanel", PanelClasses::View<PrayPanel>);
    PanelClasses::SetView("TipPanel", PanelClasses::View<TipPanel>);
    PanelClasses::SetView("MusicPanel", PanelClasses::View<MusicPanel>);
    PanelClasses::SetView("ScenePanel", PanelClasses::View<ScenePanel>);
    PanelClasses::SetView("TextPanel", PanelClasses::View<TextPanel>);
    PanelClasses::SetView("SettingPanel", PanelClasses::View<SettingPanel>);
    PanelClasses::SetView("FeedPanel", PanelClasses::View<FeedPanel>);
    PanelClasses::SetView("ConfucianPanel", PanelClasses::View<ConfucianPanel>);
    PanelClasses::SetView("HistoryPanel", PanelClasses::View<HistoryPanel>);
}
