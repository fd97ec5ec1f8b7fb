#pragma once
// Hands the lower rooms of the app what they need from the rooms above them,
// as functions given once at start: the tip panel's opener, the scripture
// table's song-is-local answer, the bundle opener, the start-up steps, and
// what the back button (Escape) does.
void WireServices();
