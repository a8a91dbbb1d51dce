// Moved to text/StatusTexts.h; kept for the window tests until they include it there.
#pragma once
#include "text/StatusTexts.h"
