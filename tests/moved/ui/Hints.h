// Moved to text/Hints.h; kept for the window tests until they include it there.
#pragma once
#include "text/Hints.h"
