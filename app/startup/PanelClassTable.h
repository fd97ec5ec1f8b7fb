#pragma once
// Fills the panel class table with every screen's logic and view classes, one
// pair a row of the screen table (app/ui/ScreenTable.h). A new screen's view
// header joins the includes of PanelClassTable.cpp.
void RegisterPanelClasses();
