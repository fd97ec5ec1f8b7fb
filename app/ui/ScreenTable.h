#pragma once
// The app's screens, one row each. A row's name is the screen's PanelType and
// PanelBtnType member, its view class, its template "Panel/<name>" and the
// panelType of its record in Configs/PanelConfig; its number is the PanelType
// value (the button group is a hundred times it); its logic is the class the
// record's LogicType names. The enums and their names (PanelType.h,
// PanelBtnType.h), PanelTypeCount, the logic classes (ScreenLogics.h) and the
// class registration (app/startup/PanelClassTable.cpp) are all expanded from
// this list, so adding a screen adds a row here.
//
// Numbers run from 1 without a gap (PanelType.h checks it); None is 0. They
// are kept by button codes and by records written as numbers, so a row never
// changes its number.
//
//   X(name, number, logic)
#define WOODENFISH_SCREENS(X)          \
    X(LoadingPanel, 1, LoadingLogic)     \
    X(MainPanel, 2, MainLogic)           \
    X(SettingPanel, 3, SettingLogic)     \
    X(TipPanel, 4, TipLogic)             \
    X(MusicPanel, 5, MusicLogic)         \
    X(PrayPanel, 6, PrayLogic)           \
    X(FeedPanel, 7, FeedLogic)           \
    X(TextPanel, 8, TextLogic)           \
    X(ConfucianPanel, 9, ConfucianLogic) \
    X(ScenePanel, 10, SceneLogic)        \
    X(HistoryPanel, 11, HistoryLogic)
