#pragma once

// Linked into a test in place of the layer's tone: the linker then takes
// these definitions and leaves the sound-server one out of the library, so
// each tone asked for is counted instead of played.
namespace tonerecorder {

// Tones asked for by playTone (the ticks' beeps).
int tonesPlayed();
// Message beeps (messageBeep), apart from those.
int messageBeeps();

} // namespace tonerecorder
