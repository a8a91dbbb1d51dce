// A library that loads but has no synthesizer's entry point: what a wrong file at the synthesizer's
// path looks like to the sound.
extern "C" __attribute__((visibility("default"))) int TonvistaSomethingElse() { return 0; }
