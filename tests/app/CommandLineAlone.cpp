// The program without its window: whatever the command line leaves to the window ends the run here.
#include <cstdio>

#include "app/CommandLine.h"

int main(int argc, char* argv[])
{
    QString catalogueFile;
    if (const std::optional<int> exitCode = RunWithoutWindow(argc, argv, catalogueFile)) return *exitCode;
    std::fputs("command_line_alone: the window is not built into this program\n", stderr);
    return 3;
}
