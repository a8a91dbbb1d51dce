// Whether the window's platform can open a display, found out before the toolkit tries: the toolkit
// ends the program with an abort when it cannot.
#pragma once

// False when the platform Qt would use (QT_QPA_PLATFORM, else X11, or Wayland in a Wayland session)
// cannot be started: no platform plugin of that name, or an X11 or Wayland display that does not
// answer. True when any of the platforms named can, and for a platform it has no test for.
bool DisplayCanOpen();
