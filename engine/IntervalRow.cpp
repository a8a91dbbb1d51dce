#include "engine/IntervalRow.h"
