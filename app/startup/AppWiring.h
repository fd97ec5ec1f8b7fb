#pragma once
// Puts the app together before the start scene is built: its component types,
// its panel classes and the functions its services hand each other. The
// launcher calls it once; a test that builds the app's scenes calls it too.
void WireApp();
