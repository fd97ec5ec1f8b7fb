/*
 * Passes the command line to AppLauncher::Run and returns its result as exit code.
 */
#include "app/startup/AppLauncher.h"

int main(int argc, char** argv) { return AppLauncher::Run(argc, argv); }
