// Moved to text/Translations.h; kept for the window tests until they include it there.
#pragma once
#include "text/Translations.h"
