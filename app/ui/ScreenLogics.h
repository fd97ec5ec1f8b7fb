#pragma once
// One logic class a screen of the screen table, named by its row: MainLogic
// joins PanelBtnType::MainPanel, and so on. A screen whose routed clicks
// carry behaviour would derive its own class from BaseLogic instead.
#include "app/ui/ScreenLogic.h"
#include "app/ui/ScreenTable.h"

#define WOODENFISH_SCREEN_LOGIC(name, number, logic) \
    class logic final : public ScreenLogic<PanelBtnType::name> {};
WOODENFISH_SCREENS(WOODENFISH_SCREEN_LOGIC)
#undef WOODENFISH_SCREEN_LOGIC
