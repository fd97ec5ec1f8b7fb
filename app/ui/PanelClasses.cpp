/*
 * Builds logic and view objects from class names through two separate tables of makers. The create
 * calls look a name up, run its maker and hand the result to the caller, who owns it. The set
 * calls go through Replace, which edits the same tables, so a change affects later creations but
 * not objects already built.
 */
#include "app/ui/PanelClasses.h"

#include "app/screens/lists/MusicLogic.h"
#include "app/screens/lists/SceneLogic.h"
#include "app/screens/lists/TextLogic.h"
#include "app/screens/loading/LoadingLogic.h"
#include "app/screens/loading/LoadingPanel.h"
#include "app/screens/main/MainLogic.h"
#include "app/screens/main/MainPanel.h"
#include "app/screens/pray/PrayLogic.h"
#include "app/screens/pray/PrayPanel.h"
#include "app/screens/scripture/ConfucianLogic.h"
#include "app/screens/settings/FeedLogic.h"
#include "app/screens/settings/SettingLogic.h"
#include "app/screens/tip/TipLogic.h"
#include "app/screens/tip/TipPanel.h"

#include <map>

namespace {

std::map<std::string, PanelClasses::LogicMaker>& LogicTable()
{
    // Filled on the first call and shared from then on, so what SetLogic changes stays changed
    // until another SetLogic.
    static std::map<std::string, PanelClasses::LogicMaker> table{
        {"LoadingLogic", PanelClasses::Logic<LoadingLogic>},
        {"MainLogic", PanelClasses::Logic<MainLogic>},
        {"SettingLogic", PanelClasses::Logic<SettingLogic>},
        {"TipLogic", PanelClasses::Logic<TipLogic>},
        {"MusicLogic", PanelClasses::Logic<MusicLogic>},
        {"PrayLogic", PanelClasses::Logic<PrayLogic>},
        {"FeedLogic", PanelClasses::Logic<FeedLogic>},
        {"TextLogic", PanelClasses::Logic<TextLogic>},
        {"ConfucianLogic", PanelClasses::Logic<ConfucianLogic>},
        {"SceneLogic", PanelClasses::Logic<SceneLogic>},
    };
    return table;
}

std::map<std::string, PanelClasses::ViewMaker>& ViewTable()
{
    // Only the names here or added through SetView can be built: CreateView("MusicPanel") answers
    // nullptr until a maker is set under that name.
    static std::map<std::string, PanelClasses::ViewMaker> table{
        {"LoadingPanel", PanelClasses::View<LoadingPanel>},
        {"MainPanel", PanelClasses::View<MainPanel>},
        {"TipPanel", PanelClasses::View<TipPanel>},
        {"PrayPanel", PanelClasses::View<PrayPanel>},
    };
    return table;
}

// An empty maker only removes the entry, so the tables never hold an empty function and the create
// calls can run whatever they find. For an unknown name the answer is an empty maker; handing that
// back later removes the class again, which restores the earlier state.
template <class Maker>
Maker Replace(std::map<std::string, Maker>& table, const std::string& className, Maker maker)
{
    Maker previous;
    if (auto found = table.find(className); found != table.end()) {
        // Taken out before the erase, which destroys the stored maker.
        previous = std::move(found->second);
        table.erase(found);
    }
    if (maker)
        table.emplace(className, std::move(maker));
    return previous;
}

} // namespace

std::unique_ptr<BaseLogic> PanelClasses::CreateLogic(const std::string& className)
{
    auto found = LogicTable().find(className);
    return found == LogicTable().end() ? nullptr : found->second();
}

std::unique_ptr<BasePanel> PanelClasses::CreateView(const std::string& className)
{
    auto found = ViewTable().find(className);
    return found == ViewTable().end() ? nullptr : found->second();
}

PanelClasses::LogicMaker PanelClasses::SetLogic(const std::string& className, LogicMaker maker)
{
    return Replace(LogicTable(), className, std::move(maker));
}

PanelClasses::ViewMaker PanelClasses::SetView(const std::string& className, ViewMaker maker)
{
    return Replace(ViewTable(), className, std::move(maker));
}
