// Moved to sound/Pitches.h; kept for the window tests until they include it there.
#pragma once
#include "sound/Pitches.h"
