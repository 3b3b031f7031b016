#pragma once

#include <functional>

namespace platform {

// A sine tone through the sound server. Returns once the tone has played
// (about its own length); with no sound server, at once and silently.
void playTone(int frequencyHz, int durationMs);

// The short system notification sound.
void messageBeep();

enum class Sound
{
    Tone,
    MessageBeep,
};

// Replaces what playTone and messageBeep do (tests count tones instead of
// playing them); returns the replacement in effect before. An empty one
// restores the sound server.
using ToneHandler = std::function<void(Sound sound, int frequencyHz, int durationMs)>;
ToneHandler setToneHandler(ToneHandler handler);

// Loads the sound library on a thread of its own and returns at once, so
// that a tone soon after (the module's beep at zero, in this process) does
// not wait the few milliseconds its loading takes.
void prepareTones();

} // namespace platform
