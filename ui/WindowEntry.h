// The window's one entry point, in a library of its own that the program loads only when the
// command line leaves the run to the window: a run of --print or --version loads no widget or GUI
// library, whose loading would take most of its start-up.
#pragma once

class QString;

// The symbol the program looks the entry point up by, and its type.
inline constexpr const char* RunWindowSymbol = "TonvistaRunWindow";
using RunWindowFunction = int (*)(int& argc, char** argv, const QString& catalogueFile);

// Opens the window on catalogueFile (empty: searched for) and runs it; returns the exit code.
extern "C" int TonvistaRunWindow(int& argc, char** argv, const QString& catalogueFile);
