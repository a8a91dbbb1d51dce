#include "engine/ScaleCatalogue.h"
