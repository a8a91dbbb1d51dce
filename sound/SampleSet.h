// Where the sample set that the sound plays is installed: the build's TONVISTA_SAMPLE_SET setting.
#pragma once

namespace tonvista {

// TimGM6mb by default: a small General MIDI set that loads in tens of milliseconds and keeps little
// in memory.
inline constexpr const char* DefaultSampleSet = TONVISTA_SAMPLE_SET;

}  // namespace tonvista
