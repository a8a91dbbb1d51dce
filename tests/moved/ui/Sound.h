// Moved to sound/Sound.h; kept for the window tests until they include it there.
#pragma once
#include "sound/Sound.h"
