/*
 * Lets the command line end the run, else hands it to the window.
 */
#include "app/CommandLine.h"
#include "app/WindowLibrary.h"

int main(int argc, char* argv[])
{
    QString catalogueFile;
    // Tests presence, so exit code 0 returns too.
    if (const std::optional<int> exitCode = RunWithoutWindow(argc, argv, catalogueFile)) return *exitCode;
    return RunWindow(argc, argv, catalogueFile);
}
