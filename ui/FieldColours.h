// The two entry fields' own colours, which the note-name row's marks and the keyboard strip's lit keys
// take up, so that the bar reads like a keyboard whose keys each field presses.
#pragma once

#include <QColor>

inline const QColor FirstFieldColour(0, 128, 0);     // green: ECh1 and what it sounds
inline const QColor SecondFieldColour(128, 0, 128);  // purple: ECh2 and what it sounds
