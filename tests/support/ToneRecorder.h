#pragma once

#include "platform/core/Tone.h"

// While it lives, tones are counted instead of played.
class ToneRecorder
{
public:
    ToneRecorder();
    ~ToneRecorder();

    // Tones asked for by playTone (the ticks' beeps).
    int tones = 0;
    // Message beeps (messageBeep), apart from those.
    int messageBeeps = 0;

private:
    platform::ToneHandler m_previous;
};
