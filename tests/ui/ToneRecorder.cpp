#include "ui/ToneRecorder.h"

#include "platform/core/Tone.h"

namespace {
int g_tones = 0;
int g_messageBeeps = 0;
}

namespace platform {

void playTone(int, int)
{
    ++g_tones;
}

void messageBeep()
{
    ++g_messageBeeps;
}

// Nothing to load: no tone is played.
void prepareTones() {}

} // namespace platform

int tonerecorder::tonesPlayed()
{
    return g_tones;
}

int tonerecorder::messageBeeps()
{
    return g_messageBeeps;
}
