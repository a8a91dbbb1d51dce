// Moved to text/CatalogueSearch.h; kept for the window tests until they include it there.
#pragma once
#include "text/CatalogueSearch.h"
