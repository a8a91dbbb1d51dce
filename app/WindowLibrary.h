// The window, loaded from its own library in lib/tonvista beside the program's bin folder (in the
// build tree, beside the app folder) once the command line has left the run to it.
#pragma once

#include <QString>

// Loads the window's library and runs the window; says so and returns 1 when the library cannot be
// loaded.
int RunWindow(int& argc, char** argv, const QString& catalogueFile);
