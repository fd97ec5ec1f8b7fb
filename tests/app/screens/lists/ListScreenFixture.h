#pragma once
// The whole app on the main screen (MainScreenFixture), with the selection
// lists opened as a person opens them: through the main screen's 音效, 场景
// and 文字 buttons. Rows are read in table order from the list's "Content".
#include "app/screens/main/MainScreenFixture.h"

#include "app/screens/lists/ListPanel.h"

#include <stdexcept>
#include <string>
#include <vector>

// One of the three lists: its button on the main screen, its panel and the
// stored choice it writes.
struct ListCase {
    const char* name;
    const char* button;         // below the main screen
    PanelType panelType;
    const char* panelName;      // the view's root under the second layer
    int (UserDataManager::*stored)() const;
    void (UserDataManager::*store)(int);
    size_t rows;                // entries of the shipped table
    friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }
};

inline const std::vector<ListCase>& ListCases()
{
    static const std::vector<ListCase> cases{
        {"Music", "Bottom/MusicBtn", PanelType::MusicPanel, "MusicPanel", &UserDataManager::MusicId,
         &UserDataManager::UpdateMusicId, 5},
        {"Scene", "Bottom/BGBtn", PanelType::ScenePanel, "ScenePanel", &UserDataManager::SceneID,
         &UserDataManager::UpdateSceneID, 5},
        {"Text", "Bottom/TextBtn", PanelType::TextPanel, "TextPanel", &UserDataManager::TextID,
         &UserDataManager::UpdateTextID, 6},
    };
    return cases;
}

class ListScreenFixture : public MainScreenFixture {
protected:
    void Open(const ListCase& list)
    {
        Press(list.button);
        ASSERT_NE(Root(list), nullptr) << list.name << " did not open";
        ASSERT_TRUE(Root(list)->ActiveInHierarchy());
    }
    static engine::SceneObject* Root(const ListCase& list)
    {
        return engine::Scene::Find(std::string("Game/UIRoot/SecondLayer/") + list.panelName);
    }
    static engine::SceneObject* Content(const ListCase& list) { return Root(list)->Find("Sheet/List/Viewport/Content"); }
    // The rows that are there to be seen, in child order.
    static std::vector<engine::SceneObject*> Rows(const ListCase& list)
    {
        std::vector<engine::SceneObject*> rows;
        for (auto& child : Content(list)->Children())
            if (child->ActiveSelf())
                rows.push_back(child.get());
        return rows;
    }
    // The 1-based positions of the rows whose mark shows.
    static std::vector<int> Marked(const ListCase& list)
    {
        std::vector<int> marked;
        auto rows = Rows(list);
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->Find("State")->ActiveSelf())
                marked.push_back(int(i) + 1);
        return marked;
    }
    void TapRow(const ListCase& list, int position)
    {
        auto rows = Rows(list);
        ASSERT_GE(int(rows.size()), position);
        PressObject(rows[size_t(position) - 1]->Find("SoundBtn"), "row " + std::to_string(position));
    }
    void Close(const ListCase& list) { PressObject(Root(list)->Find("Sheet/CloseBtn"), "CloseBtn"); }
    static int Stored(const ListCase& list) { return (UserDataManager::Instance().*list.stored)(); }
    static const ListCase& Case(PanelType type)
    {
        for (const ListCase& list : ListCases())
            if (list.panelType == type)
                return list;
        throw std::logic_error("no such list");
    }
};
