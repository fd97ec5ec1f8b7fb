#pragma once
// The app's logic and view classes by name: the panel registry names a logic
// class, and a logic builds the view class named like its PanelType member.
// The start-up wiring fills the table (app/startup/PanelClassTable.cpp):
//   PanelClasses::SetView("MainPanel", PanelClasses::View<MainPanel>);
#include "app/ui/BaseLogic.h"
#include "app/ui/BasePanel.h"

#include <functional>
#include <memory>
#include <string>

class PanelClasses {
public:
    using LogicMaker = std::function<std::unique_ptr<BaseLogic>()>;
    using ViewMaker = std::function<std::unique_ptr<BasePanel>()>;

    // A new object of the named class; nullptr when there is no such class.
    static std::unique_ptr<BaseLogic> CreateLogic(const std::string& className);
    static std::unique_ptr<BasePanel> CreateView(const std::string& className);

    // Adds, replaces or (with an empty maker) removes a class; answers the
    // maker it replaced, so that a test can put it back.
    static LogicMaker SetLogic(const std::string& className, LogicMaker maker);
    static ViewMaker SetView(const std::string& className, ViewMaker maker);

    template <class T>
    static std::unique_ptr<BaseLogic> Logic()
    {
        return BaseLogic::Create<T>();
    }
    template <class T>
    static std::unique_ptr<BasePanel> View()
    {
        static_assert(std::is_base_of_v<BasePanel, T>, "a view class derives from BasePanel");
        return std::make_unique<T>();
    }
};
