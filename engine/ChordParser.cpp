#include "engine/ChordParser.h"
