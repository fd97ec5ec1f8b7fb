#pragma once
// Fills the panel class table with every screen's logic and view classes.
// A new screen's classes join the lists in PanelClassTable.cpp.
void RegisterPanelClasses();
