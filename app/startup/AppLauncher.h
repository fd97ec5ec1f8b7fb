#pragma once
// Starts the app from the command line: settings, data folders, the window or
// the headless frame, the start scene, the optional script, the frame loop.
class AppLauncher {
public:
    static int Run(int argc, char** argv);
};
