// Fontconfig reads its configuration files and its font caches the first time a font is asked for:
// about five milliseconds, which the window's first label would wait for. Begun on a thread of its
// own before the application connects to the display, that reading runs while Qt sets itself up;
// the window waits for it, where it was begun, before it asks for its first font.
#pragma once

// Starts the reading; once only. Where it is never called, AwaitFontConfiguration does nothing and
// the first font asked for reads the configuration as it always does.
void BeginFontConfiguration();

// Returns once the reading begun has ended.
void AwaitFontConfiguration();
