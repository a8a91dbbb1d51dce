// The program's command line: its options, and every use of the program that needs no window.
#pragma once

#include <optional>

#include <QString>

// Runs what the command line asks for when that needs no window: --help, --version, a command line
// that is wrong, --print and --names; and says so when the window is asked for but no display can be
// opened. They run under an application object of their own that needs no display. Returns the exit code when the run is over, nothing when the window is to open, with
// catalogueFile set to --catalogue's file (empty: searched for).
std::optional<int> RunWithoutWindow(int argc, char* argv[], QString& catalogueFile);
