#include "app/ui/PanelClasses.h"

#include <map>

namespace {

std::map<std::string, PanelClasses::LogicMaker>& LogicTable()
{
    static std::map<std::string, PanelClasses::LogicMaker> table;
    return table;
}

std::map<std::string, PanelClasses::ViewMaker>& ViewTable()
{
    static std::map<std::string, PanelClasses::ViewMaker> table;
    return table;
}

template <class Maker>
Maker Replace(std::map<std::string, Maker>& table, const std::string& className, Maker maker)
{
    Maker previous;
    if (auto found = table.find(className); found != table.end()) {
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
