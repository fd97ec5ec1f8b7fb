#include "app/core/AppLauncher.h"

int main(int argc, char** argv) { return AppLauncher::Run(argc, argv); }
