#pragma once

namespace platform {

// A sine tone through the sound server. Returns once the tone has played
// (about its own length); with no sound server, at once and silently.
void playTone(int frequencyHz, int durationMs);

// The short system notification sound.
void messageBeep();

// Loads the sound library on a thread of its own and returns at once, so
// that a tone soon after (the module's beep at zero, in this process) does
// not wait the few milliseconds its loading takes.
void prepareTones();

} // namespace platform
