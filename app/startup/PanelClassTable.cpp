/*
 * Expands the screen table into two registrations a row, the logic class under its own name and
 * the view class under the row's name, so that later code can create either from a string.
 */
#include "app/startup/PanelClassTable.h"

#include "app/screens/history/HistoryPanel.h"
#include "app/screens/lists/MusicPanel.h"
#include "app/screens/lists/ScenePanel.h"
#include "app/screens/lists/TextPanel.h"
#include "app/screens/loading/LoadingPanel.h"
#include "app/screens/main/MainPanel.h"
#include "app/screens/pray/PrayPanel.h"
#include "app/screens/scripture/ConfucianPanel.h"
#include "app/screens/settings/FeedPanel.h"
#include "app/screens/settings/SettingPanel.h"
#include "app/screens/tip/TipPanel.h"
#include "app/ui/PanelClasses.h"
#include "app/ui/ScreenLogics.h"

void RegisterPanelClasses()
{
// Both keys are the row's tokens turned into strings, so a renamed class changes its key too; the
// number goes unused here.
#define WOODENFISH_REGISTER_SCREEN(name, number, logic)             \
    PanelClasses::SetLogic(#logic, PanelClasses::Logic<logic>); \
    PanelClasses::SetView(#name, PanelClasses::View<name>);
    WOODENFISH_SCREENS(WOODENFISH_REGISTER_SCREEN)
#undef WOODENFISH_REGISTER_SCREEN
}
