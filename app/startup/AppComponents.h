#pragma once
// Makes the app's own component types known to templates (the "type" of a
// component entry). Called once at start, before the start scene is built.
void RegisterAppComponents();
