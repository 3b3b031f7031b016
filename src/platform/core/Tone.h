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

} // namespace platform
