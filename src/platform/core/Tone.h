#pragma once

namespace platform {

// A sine tone through the sound server. Returns once the tone has played
// (about its own length); with no sound server, at once and silently.
void playTone(int frequencyHz, int durationMs);

// The short system notification sound.
void messageBeep();

} // namespace platform
